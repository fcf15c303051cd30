// The frame tables of the cabin in the snow: what each of its scripted clips does on which frames.

#include "levels/level1/cast.h"
#include "scene/phrases.h"

namespace kelvaro::level1 {

using namespace phrases;

std::map<std::string_view, FrameTable> clips() {
    // Frame 2 matches two rows, its own and the range from 2 to 4, and needs both. The blocker
    // that it puts on comes off on frame 5.
    const FrameTable cabinDoor{
        {1, {hold, useHotspot(cabinLock)}},
        {2, {blockerOn}},
        {{2, 4}, {step(200ms)}},
        {5, {hold, blockerOff, viewHotspot("doorHit_mc", "zoom8")}},
    };
    const FrameTable backRoomDoor{
        {1, {hold, useHotspot(backRoomLock)}},
        {2, {blockerOn}},
        {{2, 3}, {step(200ms)}},
        {4, {hold, blockerOff, viewHotspot("finalHit_mc", "zoom12")}},
    };
    // The blocker goes on in the use rule for the tether, not here, and comes off on frame 71.
    // restoreRoom sends deerRel_mc to that same number, so the two must change together.
    const FrameTable reindeer{
        {1, {hold, useHotspot(tether)}},
        {71, {hold, hide("deer"), blockerOff, showIcon(knife)}},
    };
    // Frame 40 ends the scene and acts on the level. Frame 41 merely holds, so restoreRoom can
    // send tovrikFree_mc there without starting tovrikMove_mc again.
    const FrameTable fatherChristmas{
        {1, {hold, useHotspot(bonds)}},
        {40, {hold, blockerOff, onLevel({show("tovrikMove_mc"), play("tovrikMove_mc", 2)}), showIcon(knife)}},
        {41, {hold}},
    };
    const FrameTable examinedMatchbox{
        {1, {hold, tap("zs1", {set(matchboxOpen), frame(3)})}},
        {3, {tap("zs2", {hide("zs2"), set(matchStruck), play("ss", 3)})}},
    };
    const FrameTable struckMatch{
        {1, {hold}},
        {18, {hold, pickUp(match)}},
    };
    // The keys are string views and own no text, so they must be literals or otherwise outlive the
    // map.
    return {
        {"VCJMNHG_262", cabinDoor},
        {"FGJMHG_304", backRoomDoor},
        {"dsyey_244", reindeer},
        {"VGJHNM_333", fatherChristmas},
        {"ghjn_ar_328", {{1, {hold, useHotspot(wick)}}}},
        {"jmnh_ar_284", {{1, {hold, useHotspot(pictureFrame)}}}},
        {"ropeMc_353", {{1, {hold, useHotspot(hitch)}}}},
        {"jhloiuih_231", examinedMatchbox},
        {"cfgjhnvgb_ar_216", struckMatch},
    };
}

} // namespace kelvaro::level1
