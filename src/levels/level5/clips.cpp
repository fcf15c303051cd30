// The frame tables of the bell-ringer's loft: what each of its scripted clips does on which frames.

#include "levels/level5/cast.h"
#include "scene/phrases.h"

namespace kelvaro::level5 {

using namespace phrases;

namespace {

// The lambda holds first by reference, so it must be called before this function returns. With
// firstHook and a count of 4 it covers targets 4 to 7.
Phrase useHotspots(Target first, int count) {
    return each(count, [&](int i) { return useHotspot(first + i); });
}

// It takes a whole script rather than one item, because one cupboard offers both the matches and
// the lamb, and another shows only a picture of the crank.
FrameTable cupboard(Script content) {
    return {{1, {hold}}, {2, std::move(content)}};
}

// The tea light's hotspot appears on frame 2, so a glass still on frame 1 cannot take one. The
// index sets the target: glass 2 answers to 23.
FrameTable glass(int index) {
    return {
        {1, {hold}},
        {2, {hold, useHotspot(firstTeaLight + index)}},
        {3, {step(300ms)}},
        {4, {hold}},
    };
}

/// The present comes undone in the same four taps in its panel and on its icon.
FrameTable wrappedPresent(Script unwrapped) {
    // The unwrapped script sits on frame 5, one past the last wrapping, so it follows
    // wrappingCount if that changes.
    FrameTable table{{1, {hold}}, {wrappingCount + 1, std::move(unwrapped)}};
    // Tap i sits on frame i + 1: the first is "zs5" and sets "open9", the last is "zs8" on frame
    // 4, sets "open12" and leads to frame 5. Frame 1 thus has two rows, its hold and its tap.
    for (int i = 0; i < wrappingCount; ++i) {
        table.push_back({i + 1, {tap(numbered("zs", 5 + i), {set(firstWrappingOff + i), frame(i + 2)})}});
    }
    return table;
}

} // namespace

std::map<std::string_view, FrameTable> clips() {
    const FrameTable candle{
        {1, {hold, useHotspot(coldCandle)}},
        {{2, 3}, {step(300ms)}},
        {4, {pickUp(litCandle)}},
    };
    // The blocker covers frames 2 to 21. Frame 22 holds, opens the way to "zoom9" and shows the
    // lit candle's icon again.
    const FrameTable lantern{
        {1, {hold, useHotspot(lanternWick)}},
        {2, {blockerOn}},
        {21, {blockerOff}},
        {22, {hold, viewButton("zss2", "zoom9"), showIcon(litCandle)}},
    };
    const FrameTable chest{
        {1, {hold, useHotspot(chestLock)}},
        {2, {blockerOn}},
        {{2, 3}, {step(300ms)}},
        {4, {blockerOff, each(bellCount, [](int i) { return pickUp(firstBell + i); })}},
    };
    // The blocker is on for 1.3 seconds, four steps of 300ms and one of 100ms, and is off again
    // before the pouch can be taken on frame 7.
    const FrameTable jack{
        {1, {hold, useHotspot(crankSocket)}}, {2, {blockerOn}},           {{2, 5}, {step(300ms)}},
        {6, {blockerOff, step(100ms)}},       {7, {hold, pickUp(pouch)}},
    };
    const FrameTable crib{
        {1, {hold, useHotspots(firstNiche, figureCount)}},
        {2, {pickUp(saw)}},
    };
    const FrameTable door{
        {1, {hold, useHotspot(beam)}},
        {2, {step(300ms)}},
        {3, {after(300ms, {gotoView("zoom21")})}},
    };
    // Sawing ends on frame 33, which waits 300ms and then uses onLevel to send "fdoor", a clip
    // outside this one, to frame 2.
    const FrameTable doorBeam{
        {1, {hold}},
        {2, {blockerOn}},
        {33, {hold, after(300ms, {onLevel({send("fdoor", 2)})})}},
    };
    const FrameTable cabinet{
        {1, {hold, tap("zs1", {set(cabinetOpen), frame(2)})}},
        {2, {pickUp(doll), pickUpPieces(glasses)}},
    };
    // One clip holds two stretches of stitching, ending on 57 and 99. Both must hide the blocker,
    // or it would go on covering everything. Only the first shows the needle again, for the second
    // thread still needs it.
    const FrameTable embroidery{
        {1, {hold}},
        {57, {hold, onLevel({hide(stitchingBlocker)}), showIcon(needle)}},
        {99, {hold, onLevel({hide(stitchingBlocker)})}},
    };
    const FrameTable examinedNeedleCase{
        {1, {hold, tap("zs2", {set(needleCaseOpen), frame(2)})}},
        {2, {pickUp(needle)}},
    };
    // The third tap goes from frame 3 straight to 6, so frames 4 and 5 need no rows.
    const FrameTable examinedDoll{
        {1, {hold, tap("zs3", {set(bigDollOpen), frame(2)})}},
        {2, {tap("zs4", {set(middleDollOpen), frame(3)})}},
        {3, {tap("zs9", {set(smallDollOpen), frame(6)})}},
        {6, {pickUp(needleCase)}},
    };
    const FrameTable distantCandle{{1, {hold}}, {4, {pictureOf(litCandle)}}};
    const FrameTable bellYoke{{1, {hold, useHotspots(firstHook, bellCount)}}};
    const FrameTable pouchPanel{{1, {pickUp(angel)}}};
    const FrameTable hoopPanel{{1, {hold, useHotspot(cloth)}}};
    const FrameTable glassesPanel{{1, {hold, useHotspots(firstGlass, glasses.count)}}};
    // The four glasses need a table each because their tea light targets differ. The present
    // appears twice, but only one of its tables offers the shepherd; the other runs the same taps
    // and flags and ends with an empty script.
    return {
        {"xvzxdf_970", candle},
        {"mvcng_874", distantCandle},
        {"nvchg_974", lantern},
        {"vbncghn_807", chest},
        {"bf_882", bellYoke},
        {"gvt_804", jack},
        {"cbxcftg_786", crib},
        {"ghrtg_988", door},
        {"fvgvr_881", doorBeam},
        {"xcg_814", cabinet},
        {"bxfg_984", cupboard({pickUp(crank)})},
        {"stgerdch_784", cupboard({pictureOf(crank)})},
        {"bxfgf_865", cupboard({pickUp(chestKey)})},
        {"edwz_981", cupboard({pickUp(present)})},
        {"nxcfg_862", cupboard({pickUp(matches), pickUp(lamb)})},
        {"TEGcopy_948", pouchPanel},
        {"setgh_957", hoopPanel},
        {"ghdf_959", embroidery},
        {"w5t3d6y_961", glassesPanel},
        {"FDGSDRTDG_912", glass(0)},
        {"FGHSTD_914", glass(1)},
        {"XGFRF_916", glass(2)},
        {"BFGHFSDGD_918", glass(3)},
        {"ngccopy_904", examinedNeedleCase},
        {"vdzsfgtefg_945", examinedDoll},
        {"nbx_955", wrappedPresent({pickUp(shepherd)})},
        {"e3wst_982", wrappedPresent({})},
    };
}

} // namespace kelvaro::level5
