// The frame tables of Father Christmas's post office: what each of its scripted clips does on which frames.

#include "levels/level7/cast.h"
#include "scene/phrases.h"

namespace kelvaro::level7 {

using namespace phrases;
using namespace std::chrono_literals;

namespace {

/// Started by a use, it steps through its frames to the last, which ends the opening.
FrameTable opening(int lastFrame, Script atTheEnd) {
    return {{1, {hold}}, {{2, lastFrame - 1}, {step(300ms)}}, {lastFrame, std::move(atTheEnd)}};
}

/// The automaton's tile picture, shut on a jumble of its own; open on the picture as the player put it together.
FrameTable tileCupboardClip(Script atTheOpenFrame) {
    constexpr std::array<int, 16> jumbled{8, 13, 4, 7, 5, 12, 16, 1, 10, 2, 15, 11, 6, 14, 9, 3};
    Script shut{hold};
    Script open = std::move(atTheOpenFrame);
    for (int tile = 1; tile <= 16; ++tile) {
        const std::string child = numbered("s", tile);
        shut.push_back(send(child, jumbled.at(tile - 1)));
        // The edge is as the answer has it; the six inside tiles as they were left.
        if (const int edge = tilePicture.at(tile - 1); edge != anyFrame) {
            open.push_back(send(child, edge));
        }
    }
    for (const int tile : freeTiles) {
        open.push_back(showStored(numbered("s", tile), numbered(swappedTiles, tile)));
    }
    return {{1, std::move(shut)}, {2, std::move(open)}};
}

} // namespace

std::map<std::string_view, FrameTable> clips() {
    // Rung, the bell calls up the way beyond it, and keeps leading there until what lies beyond is taken.
    const FrameTable bell{
        {1, {hold, tap("belll", {set(bellRung), frame(2)})}},
        {2, {hold, step(300ms), blockerOn}},
        {3, {after(300ms, {gotoView(bellShelf)})}},
        {4, {tap("belll", {when(!taken(christmasCard), {gotoView(bellShelf)})})}},
    };
    const FrameTable parcelOpening{
        {1, {hold}},
        {{2, 3}, {step(300ms)}},
        {4, {blockerOff, hold, tap("boxc", {set(parcelLidOff), frame(5)})}},
        {5, {pickUp(pincers)}},
    };
    const FrameTable envelopePanel{
        {1, {hold, tap("stick1", {set(sealBroken), frame(2)})}},
        {2, {step(300ms), blockerOn}},
        {3, {blockerOff, pickUp(clockCard)}},
    };
    const FrameTable exit{
        {1, {hold}},
        {2, {blockerOff, tap("click1", {set(loadingDoorOpen), frame(3)})}},
        {3, {tap("click2", {gotoView(doorwaySnow)})}},
        {9, {hideBackButton, after(400ms, {scoreEscape, leaveLevel})}},
    };
    return {
        {"Symbol34copy_1708", {{1, {useHotspot(tinKeyhole)}}}},
        {"uu_1715", openedByATap("cluepap", swapClueSeen)},
        {"t54_1721", openedByATap("matt", clockClueSeen)},
        {"u7i_1724", openedByATap("cll", tilesClueSeen)},
        {"hgjk_1718", envelopePanel},
        {"y56yhu_1807", openedByATap("tree1", boughLifted, {pickUp(letterS)})},
        {"_67i_1812", openedByATap("toy", beakOpened, {pickUpPiece(lettersA, 1)})},
        {"kui_1820", bell},
        {"u67_1829", parcelOpening},
        {"hyu_1712", opening(6, {blockerOff, pickUp(scissors)})},
        {"yh56rhu_1810", opening(3, {pickUp(letterN), blockerOff})},
        {"yki_1831", opening(4, {blockerOff, pickUp(goldPenny)})},
        {"ut_1839", opening(5, {after(300ms, {gotoView(automaton)})})},
        {"kuik_1852", opening(6, {after(300ms, {gotoView(loadingDoor)})})},
        {"ju_1850", {{1, {hold}}, {2, {after(300ms, {gotoView(loadingDoor)})}}}},
        {"juj_1816", {{1, {hold}}, {2, {blockerOff, tap("sec_bg", {gotoView(sortingRoom)})}}}},
        {"kyki_1826", tileCupboardClip({pickUp(blueTin)})},
        {"ju67_1835", {{1, {hold}}, {6, {blockerOff, pickUp(redEnvelope)}}}},
        {"oi_1842", {{1, {hold}}, {2, {pickUp(punchedCard), pickUp(doorKey)}}}},
        {"u5u_1843", pickUpHolder(2, snowShovel)},
        {"uuuitygu_1844", exit},
        // Seen from further off
        {"hjgjcopy3_1640", displayCopy(2, letterS)},
        {"hjhcopy2_1636", {{1, {hold}}, {2, {pictureOfPiece(lettersA, 1)}}}},
        {"HJKLH_1657", displayCopy(3, letterN)},
        {"HGJFSFS_1845", displayCopy(4, christmasCard)},
        {"JHSFG_1756", tileCupboardClip({pictureOf(blueTin)})},
        {"bjghkycopy_1771", displayCopy(5, pincers)},
        {"jhkj_1739", displayCopy(4, goldPenny)},
        {"jhkfsdg_1773", displayCopy(6, redEnvelope)},
        {"jhkjl_1753", {{1, {hold}}, {2, {pictureOf(punchedCard), pictureOf(doorKey)}}}},
        {"hjgghj_1776", displayCopy(2, snowShovel)},
    };
}

} // namespace kelvaro::level7
