// The frame tables of the sweet shop after closing: what each of its scripted clips does on which frames.

#include "levels/level2/cast.h"
#include "levels/shared/opener.h"
#include "scene/phrases.h"

namespace kelvaro::level2 {

using namespace phrases;

namespace {

// Builds the per-frame scripts that rules.cpp hands to the level, keyed by clip name. A use or a
// view's entry sends a clip to the first frame of a run, timed steps carry it on, and the frame at
// the end sets the flag, brings back the button and offers what was hidden. The grate has three
// such runs, entered at frames 2, 5 and 7 and ending at 4, 6 and 10. Frames 4 and 6 jump ahead if
// a later flag is already set.
FrameTable grate() {
    FrameTable table{
        {1, {hold}},
        {4,
         {showBackButton, set(firstLogAlight), useHotspot(firstFlames),
          when(secondLogAlight, {hide("fire_hit1"), frame(6)})}},
        {6,
         {showBackButton, set(secondLogAlight), useHotspot(goodFire), when(knifeFree, {hide("fire_hit2"), frame(10)})}},
        {10, {set(knifeFree), showBackButton, pickUp(toffeeKnife)}},
    };
    // These are the frames between the resting ones: 2 and 3 lead to 4, 5 leads to 6, and 7 to 9
    // lead to 10. At 400 ms a frame, the last log burns for 1.2 seconds before the knife lies
    // free.
    for (const int stepping : {2, 3, 5, 7, 8, 9}) {
        table.push_back({stepping, {step(400ms)}});
    }
    return table;
}

} // namespace

std::map<std::string_view, FrameTable> clips() {
    // Frame 2 stands in two rows, one for the back button and one for its step. Four steps of 200
    // ms bring the shutters to frame 6 after 0.8 seconds.
    const FrameTable shutters{
        {1, {hold}},
        {2, {hideBackButton}},
        {{2, 5}, {step(200ms)}},
        {6, {showBackButton, set(shuttersOpen)}},
    };
    const FrameTable window{
        {1, {hold}},
        {2, {hideBackButton, after(300ms, {gotoView(street)})}},
    };
    const FrameTable casket{
        {1, {hold}},
        {{2, 4}, {step(200ms)}},
        {5, {set(casketOpen), showBackButton, pickUp(pear)}},
    };
    // The flag is set on frame 3, not when the clock is put right, so the view's entry can tell a
    // door still to be opened from one that already is.
    const FrameTable clock{
        {1, {hold}},
        {2, {hideBackButton, step(300ms)}},
        {3, {set(clockDoorOpen), showBackButton, pickUp(strawberry)}},
    };
    const FrameTable turningTree{
        {1, {hold}},
        {2, {step(400ms), hideBackButton}},
        {3, {step(400ms)}},
        {4,
         {set(treeTurned), showBackButton, pictureOf(glassIcicle),
          tap("ball_hit", {hide("ball_hit"), gotoView(treeBack)})}},
    };
    const FrameTable amaryllis{
        {1, {hold}},
        {2, {step(200ms)}},
        {3, {set(amaryllisInBloom), showBackButton, pickUp(note)}},
    };
    // The key is hidden first and shown again if the count is full. That works because tipOver
    // counts the cone before it sends the clip to frame 2.
    const FrameTable cone{
        {1, {hold}},
        {2, {hide("stobj15"), when(counted(conesTipped, coneCount), {show("stobj15")}), pickUp(heartKey)}},
    };
    const FrameTable ornamentBoxPanel{{1, {hold, onChild("obj2", {pickUp(glassHeart)})}}};
    const FrameTable basketPanel{{1, {hold, pickUp(logs)}}};
    const FrameTable folded{
        {1, {hold, tap("paper_hit1", {hide("paper_hit1"), frame(2)})}},
        {2, {set(noteRead)}},
    };
    std::map<std::string_view, FrameTable> clips{
        {"bhvnmmbm_188", grate()},
        {"bmnb_m__193", shutters},
        {"bnvnmbmb_191", window},
        {"cxvxcz_181", casket},
        {"vccfdgbdf_152", clock},
        {"vcgbhjfgfh_167", turningTree},
        {"vfdvgffcxd_174", amaryllis},
        {"XZzDSwef_184", pickUpHolder(2, logBasket)},
        {"cvdxvx_171", pickUpHolder(2, wateringCan)},
        {"csacvfnjhg_179", cone},
        {"AQEWZT_144", ornamentBoxPanel},
        {"swe6tyerdu_135", basketPanel},
        {"zxsads_142", folded},
        {"vcnfcgn_48", displayCopy(2, logBasket)},
        {"ncvcxhgx_50", displayCopy(2, wateringCan)},
        {"cgbngcfbnv_58", displayCopy(3, glassIcicle)},
        {"gsdzfcopy_64", displayCopy(5, pear)},
        {"hhghcopy2_71", displayCopy(3, note)},
        {"nchb_86", displayCopy(3, strawberry)},
        {"nghg_81", displayCopy(10, toffeeKnife)},
        {"dfvgbv_146", {{1, {hold, pictureOf(glassHeart)}}}},
    };
    shared::addOpenerOfItem2(clips); // The ornament box
    return clips;
}

} // namespace kelvaro::level2
