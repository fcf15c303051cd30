// The frame tables of the canal house on St Nicholas' Eve: what each of its scripted clips does on which frames.

#include "levels/level3/cast.h"
#include "levels/shared/opener.h"
#include "scene/phrases.h"

namespace kelvaro::level3 {

using namespace phrases;

namespace {

/// A picture hangs crooked: one tap straightens it, the next knocks it off its nail on to the commode.
FrameTable painting(int index, bool secondTapArea) {
    // Index 0 gives "frame1_hit", and the second tap area, where there is one, adds another 1 to
    // make "frame1_hit1".
    const std::string hit = "frame" + std::to_string(index + 1) + "_hit";
    // Frame 3 is the fall: the back button is away for its 200 ms, so the view can't be left
    // before frame 4 records the picture as down. The slip is counted under its own flag, so
    // playing the frame again can't push the count past three and spoil the test that brings out
    // the hammer.
    return {
        {1, {hold, tap(hit, {nextFrame})}},
        {2, {set(firstPaintingStraight + index), secondTapArea ? tap(hit + "1", {nextFrame}) : hold}},
        {3,
         {hideBackButton, once(firstSlipCounted + index, {}, {count(paintingsSlipped)}),
          step(std::chrono::milliseconds(200))}},
        {4, {showBackButton, set(firstPaintingDown + index)}},
    };
}

/// A lamp takes its bulb at once, and lights a moment later.
FrameTable lamp(int index) {
    // Works in a chain with lampGlow: half a second after the bulb goes in, the lamp sends its
    // inner clip to frame 2. The use has hidden the back button, and it is the glow that brings it
    // back.
    return {{1, {hold}}, {2, {after(500ms, {send(numbered("l", index + 1), 2)})}}};
}

// The lit flag belongs to the glow, not to the bulb, so the lock on the trunk, which asks for all
// three lit flags, waits for the light itself.
FrameTable lampGlow(int index) {
    return {{1, {hold}}, {2, {showBackButton, set(firstLampLit + index)}}};
}

/// Opened in its panel with a tap, and then it shows what it holds.
FrameTable openedWithATap(const std::string& tapArea, Flag opened, Item content) {
    // The tap moves on to frame 2, where flag and content come together. The panel rules use the
    // flag to open the item at that frame again.
    return {{1, {hold, tap(tapArea, {nextFrame})}}, {2, {set(opened), pickUp(content)}}};
}

/// Opened in its panel with a tap, it runs through its frames until what it holds lies free.
FrameTable tippedOut(const std::string& tapArea, Time each, int last, Script atLast, Script atFirstStep = {}) {
    // For the sack, with 200 ms and 7 as last frame, frames 2 to 6 take five steps, so the nuts
    // are out after one second. The clog needs 1.5 seconds at 300 ms. Frame 2 has a row of its own
    // for the first step's script, which may be empty. The last frame must be at least 3, or the
    // range of steps would run backwards.
    return {{1, {hold, tap(tapArea, {nextFrame})}},
            {2, std::move(atFirstStep)},
            {{2, last - 1}, {step(each)}},
            {last, std::move(atLast)}};
}

} // namespace

std::map<std::string_view, FrameTable> clips() {
    const FrameTable cat{
        {1, {hold}},
        {{2, 3}, {step(400ms)}},
        {4, {set(catFed), showBackButton, pickUp(tinStar)}},
    };
    // The first steps are timed and swing the window open. From frame 4 the basket is hauled up by
    // tapping, and each stage sets a flag so that restoreWindow can put it back halfway or at the
    // sill.
    const FrameTable window{
        {1, {hold}},
        {{2, 3}, {step(200ms)}},
        {4, {set(windowOpen), showBackButton, tap("m_hit", {nextFrame})}},
        {5, {set(basketHalfway)}},
        {6, {set(basketAtSill), pickUp(wickerBasket)}},
    };
    const FrameTable crate{
        {1, {hold}},
        {{2, 4}, {step(200ms)}},
        {5, {showBackButton, set(crateOpen), pickUp(giftBox)}},
    };
    // Not const, because the loop below adds the rows for the single logs. Frame 4 is where the
    // cut twine lets go and the tapping starts.
    FrameTable wood{
        {1, {hold}},
        {{2, 3}, {step(400ms)}},
        {4, {showBackButton, set(woodLoose), tap("s_hit", {nextFrame})}},
        {11, {set(lastLogLifted), pickUp(clog)}},
    };
    // Log 1 sets "a44" on frame 5 and log 6 sets "a49" on frame 10, so the rows close the gap up
    // to frame 11. restoreWood counts in the same way and must be changed along with this.
    for (int log = 1; log <= logCount; ++log) {
        wood.push_back({4 + log, {set(woodLoose + log)}});
    }
    // Turning the key brings the door to frame 2, and a further tap opens it. The quay follows 200
    // ms later, and entering it ends the level.
    const FrameTable door{
        {1, {hold}},
        {2, {set(frontDoorUnlocked), tap("key1_hit", {frame(3)})}},
        {3, {after(200ms, {gotoView(quay)})}},
    };
    const FrameTable cupboard{{1, {hold}}, {2, {set(cupboardOpen), showBackButton, pickUp(saintsBook)}}};
    const FrameTable letterInTheBook{{1, {hold, pickUp(letter)}}};
    const FrameTable angelInTheBasket{{1, {pickUp(tinAngel)}}};
    const FrameTable folded{
        {1, {hold, tap("paper_hit1", {nextFrame})}},
        {2, {set(sealBroken)}},
        {3, {set(letterOpened), pickUp(tileCard)}},
    };
    // Each stage has its own flag, so the panel can show the box again just as far unpacked as it
    // was left. The bulbs can be taken one by one from frame 4.
    const FrameTable boxOfBulbs{
        {1, {hold, tap("gift_hit", {nextFrame})}},
        {2, {set(bowUntied)}},
        {3, {set(lidOff)}},
        {4, {set(tissueParted), each(bulbCount, [](int i) { return pickUp(firstBulb + i); })}},
    };
    // The hammer is hidden first and shown if all three pictures have slipped and it is not
    // already taken.
    const FrameTable fallenPicture{
        {1, {hold}},
        {4, {hide("stobj23"), when(counted(paintingsSlipped, paintingCount) && !taken(hammer), {show("stobj23")})}},
    };
    // The keys are views of string literals, so they stay valid after the map is returned. A key
    // may stand here just once.
    std::map<std::string_view, FrameTable> clips{
        {"bfhgjff_528", cat},
        {"cbvcbnb_538", window},
        {"fhgjfhjk_542", crate},
        {"bgfhgfh_561", wood},
        {"cxvb_565", door},
        {"ncvncopy_547", lamp(0)},
        {"vbnvncvcopy_544", lamp(1)},
        {"nvbncg_550", lamp(2)},
        {"cxvcxbvcb_548", lampGlow(0)},
        {"vcbvnbhmj_545", lampGlow(1)},
        {"bvbghjgh_551", lampGlow(2)},
        {"bhgfjhjkf_533", cupboard},
        {"cvcbbcb_514", painting(0, true)},
        {"cvxvcbv_512", painting(1, false)},
        {"uiouo_515", painting(2, false)},
        {"zcxzbcvbnbvm_469", letterInTheBook},
        {"xzcxzvcx_483", angelInTheBasket},
        {"bvbvnbvnm_473", folded},
        {"bjghky_487", boxOfBulbs},
        {"xzccdfgtry_491", openedWithATap("hat_hit", mitreUnfolded, tinBell)},
        {"sxvfdgdf_496", openedWithATap("h_hit", pencilCaseOpen, toolRoll)},
        {"vfbgh_501", openedWithATap("h_hit1", toolRollOpen, pocketKnife)},
        {"vffbgjh_478", tippedOut("bag_hit", 200ms, 7, {set(nutsTipped), pickUp(windowHandle)}, {set(sackUntied)})},
        {"zcsfsd_506", tippedOut("shoe_hit", 300ms, 7, {set(clogTipped), pickUp(doorKey)})},
        {"nbvbhxcfcopy_554", pickUpHolder(2, mitre)},
        {"xzvcfxv_524", pickUpHolder(2, herring)},
        {"cxcfdsf_536", {{1, {hold}}, {2, {showBackButton, pickUp(sackOfNuts)}}}},
        {"mnjcg_413", displayCopy(4, tinStar)},
        {"nbm_411", displayCopy(6, wickerBasket)},
        {"vbncghn_419", displayCopy(5, giftBox)},
        {"vcbfxv_366", displayCopy(2, saintsBook)},
        {"nbxchbfxc_360", displayCopy(11, clog)},
        {"nbvbhxcf_402", displayCopy(2, mitre)},
        {"nbvncfg_373", displayCopy(2, herring)},
        {"bncfgh_375", displayCopy(2, sackOfNuts)},
        {"nvjhn_427", fallenPicture},
    };
    shared::addOpenerOfItem2(clips); // The pencil case in the box bed
    return clips;
}

} // namespace kelvaro::level3
