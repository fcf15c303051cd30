// The frame tables of the winter garden: what each of its scripted clips does on which frames.

#include "levels/level4/cast.h"
#include "scene/phrases.h"

namespace kelvaro::level4 {

using namespace phrases;

namespace {

// Frame 1 only holds, so the cupboard stays shut until it is sent to frame 2, where its content
// can be taken.
FrameTable cupboard(Item content) {
    return {{1, {hold}}, {2, {pickUp(content)}}};
}

// Digging runs in two stretches, 2 to 10 and 12 to 58, each with the blocker on until its ball can
// be taken. The first use hides the shovel's icon, so frame 9 brings it back for the second. Frame
// 10 jumps to 11 if the big ball is already taken, which matters on restore, because dugOnce leads
// to 10 whether or not the ball has gone.
FrameTable drift() {
    return {
        {1, {hold, useHotspot(wholeDrift)}},
        {2, {blockerOn}},
        {{2, 8}, {step(300ms)}},
        {9, {showIcon(shovel), step(100ms)}},
        {10, {blockerOff, pickUp(bigBall), when(taken(bigBall), {frame(11)})}},
        {11, {hold, useHotspot(halfDrift)}},
        {12, {blockerOn}},
        {58, {hold, blockerOff, pickUp(middleBall), showBackButton}},
    };
}

// Each tap sets its flag before moving on, so a restore can skip the 200ms step between lids: with
// middleLidOff set it goes straight to frame 6, where "zs6" waits for its tap.
FrameTable parcel() {
    return {
        {1, {hold, useHotspot(ribbon)}},
        {2, {tap("zs4", {set(outerLidOff), frame(3)})}},
        {3, {step(200ms)}},
        {4, {tap("zs5", {set(middleLidOff), frame(5)})}},
        {5, {step(200ms)}},
        {6, {tap("zs6", {set(innerLidOff), frame(7)})}},
        {7, {step(200ms)}},
        {8, {pickUp(buttons)}},
    };
}

// Both the near and the distant snowman use this row as frame 1. The plinth moves on only when the
// plan and the knife are both gone, in whichever order they are taken.
FrameScript ladenPlinth() {
    return {1,
            {hold, pickUp(plan), hideIf(taken(plan), "sh1"), pickUp(cakeKnife),
             when(taken(plan) && taken(cakeKnife), {frame(2)})}};
}

FrameTable snowman() {
    FrameTable table{
        ladenPlinth(),
        {12, {tap("zs7", {set(snowmanAwake), frame(13)})}},
        {13, {tap("zs8", {set(hatTipped), frame(14)})}},
        {14, {tap("zs9", {set(keyHeldOut), frame(15)})}},
        {15, {pickUp(doorKey)}},
    };
    // Part 0 waits on frame 2 with target 14 and part 9 on frame 11 with target 23; the last use
    // then sends the snowman to frame 12 for the first tap. The 2 here must equal barePlinth in
    // rules.cpp, or uses and restore would send him to the wrong frame.
    for (int part = 0; part < snowmanPartCount; ++part) {
        table.push_back({2 + part, {hold, useHotspot(firstSnowmanPart + part)}});
    }
    return table;
}

} // namespace

std::map<std::string_view, FrameTable> clips() {
    // The two hotspots sit on separate frames, so the lighter finds its target only after the
    // firewood has sent the stove to frame 2.
    const FrameTable stove{
        {1, {hold, useHotspot(emptyStove)}},
        {2, {hold, useHotspot(laidStove)}},
        {{3, 4}, {step(200ms)}},
        {5, {pickUp(coal)}},
    };
    // Two rows may cover one frame: frame 2 both raises the blocker and takes its step. Five steps
    // of 200ms lead to frame 7, which lowers the blocker again.
    const FrameTable carrotCake{
        {1, {hold, useHotspot(cake), when(cakeCut, {frame(7)})}},
        {2, {blockerOn}},
        {{2, 6}, {step(200ms)}},
        {7, {hold, blockerOff, pickUp(carrot)}},
    };
    // Frame 4 sets digitsShown, which the "solu2" lock needs. Restore sends the candles here once
    // all six wick flags are set, so leaving before the digits have come out does not lose them.
    const FrameTable candles{
        {1, {hold, each(wickCount, [](int i) { return useHotspot(firstWick + i); })}},
        {{2, 3}, {step(200ms)}},
        {4, {set(digitsShown)}},
    };
    const FrameTable wick{
        {1, {hold}},
        {2, {step(200ms)}},
    };
    // The two delays of 300ms add up to 600ms before the move to "zoom24", whose entry holds the
    // escape for an unlocked door.
    const FrameTable door{
        {1, {hold, useHotspot(doorLock)}},
        {2, {step(300ms)}},
        {3, {after(300ms, {gotoView("zoom24")})}},
    };
    const FrameTable stag{
        {1, {hold, pickUp(scarf), hideIf(taken(scarf), "sh15"), pickUp(hat), hideIf(taken(hat), "sh16")}},
    };
    const FrameTable examinedCracker{
        {1, {hold, tap("zs10", {set(crackerUntied), frame(2)})}},
        {2, {tap("zs11", {set(crackerPulled), frame(3)})}},
        {3, {pickUp(lighter)}},
    };
    // These frame numbers are not those of the near drift: the second ball shows on 22 here but on
    // 58 there. restoreRoom() therefore has a separate branch for each.
    const FrameTable distantDrift{{1, {hold}}, {11, {pictureOf(bigBall)}}, {22, {pictureOf(middleBall)}}};
    const FrameTable distantParcel{{1, {hold}}, {8, {pickUp(buttons)}}};
    const FrameTable distantSnowman{ladenPlinth(), {15, {hideIf(taken(doorKey), "thin")}}};
    const FrameTable solvedBiscuitLock{{{1, 2}, {hold}}, {2, {showOrder(biscuitOrder, "l")}}};
    const FrameTable examinedStocking{{1, {pickUp(cracker)}}};
    const FrameTable crackerIcon{{1, {hold}}, {3, {pickUp(lighter)}}};
    /// It shows a plain biscuit until the biscuit's rank is written on it.
    const FrameTable biscuitIcon{{{1, biscuitRankedFrame}, {hold}}};
    // The keys are views of string literals, which last for the whole run, so the map can be
    // returned without owning them. Six names share the wick table and three the biscuit icon's,
    // so a change to either table reaches all of them.
    return {
        {"Q3EQR_736", drift()},
        {"vbfhbv_576", distantDrift},
        {"gfvhgxdftsdrfg_747", parcel()},
        {"cxv_579", distantParcel},
        {"vcjnxfgh_669", stove},
        {"cfdxb_681", carrotCake},
        {"gfxbcopy_657", candles},
        {"nvcopy_664", wick},
        {"arf_762", wick},
        {"nbfgbcopy_662", wick},
        {"nxcbcopy_660", wick},
        {"ngfxncopy_661", wick},
        {"vcbxfccopy_658", wick},
        {"q53d6_773", snowman()},
        {"dfgdsraer_672", distantSnowman},
        {"bhfxdgs_778", door},
        {"bcfg_649", stag},
        {"hgxfdx_584", cupboard(stocking)},
        {"cvbgxfb_591", cupboard(firewood)},
        {"cvxgxfb_589", cupboard(scissors)},
        {"qAEW_766", solvedBiscuitLock},
        {"sgfvfdrh_710", biscuitIcon},
        {"gbf_680", biscuitIcon},
        {"gdf_654", biscuitIcon},
        {"TEG_729", examinedStocking},
        {"w5t3de6y_727", examinedCracker},
        {"d7yufj_731", crackerIcon},
    };
}

} // namespace kelvaro::level4
