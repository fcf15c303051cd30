// The frame tables of the toymaker's workshop: what each of its scripted clips does on which frames.

#include "levels/level6/cast.h"
#include "scene/phrases.h"

namespace kelvaro::level6 {

using namespace phrases;
using namespace std::chrono_literals;

// Maps each clip to what happens on its frames: waiting for a tap, stepping on by itself, or
// handing over what it holds. Clips are started from outside, by use rules, puzzle successes and
// view entries, and their flags let a later visit go straight to a resting frame. The blocker is
// shared: it is often raised by the rule or frame that starts a movement and lowered by the frame
// that ends it, sometimes in another clip, so each such path must reach its blockerOff.
std::map<std::string_view, FrameTable> clips() {
    // The moon's use rule raises the blocker and sends the toy to 3; frames 3 to 5 wait 300 ms
    // each, 900 ms in all, before frame 6 gives the button and the letter.
    const FrameTable toy{
        {1, {hold, tap("cloud", {set(cloudAside), frame(2)})}},
        {2, {useHotspot(crescentHollow)}},
        {{3, 5}, {step(300ms)}},
        {6, {pickUpPiece(buttons, 3), pickUp(childsLetter), blockerOff}},
    };
    // Ringing leaves the blocker up across the change of view; frame 4 of the clock lowers it on
    // arrival. Later visits restore the table to 4, past the frame that changes the view.
    const FrameTable table{
        {1, {hold}},
        {2, {hold, blockerOff, tap("dingg", {set(bellRung), frame(3)})}},
        {3, {blockerOn, after(300ms, {gotoView(cuckooClock)})}},
    };
    const FrameTable tin{
        {1, {hold, tap("boxx", {set(tinOpen), frame(2)})}},
        {2, {blockerOn, step(300ms)}},
        {3, {blockerOff, pickUp(carousel)}},
    };
    // Every tap sets its own flag, so the panel can reopen the box at the stage it had reached.
    const FrameTable matchboxPanel{
        {1, {hold, tap("matchb", {set(matchboxUntied), frame(2)})}},
        {2, {hold, tap("matchb1", {set(trayHalfOut), frame(3)})}},
        {3, {hold, tap("matchb2", {set(trayOut), frame(4)})}},
        {4, {pickUp(match)}},
    };
    const FrameTable carouselPanel{
        {1, {hold}},
        {{2, 4}, {step(300ms)}},
        {5, {blockerOff, pickUp(slip)}},
    };
    // Lighting the stove sends the clip from 1 to 5, so frames 2 to 4 need no entry.
    const FrameTable stoveAndPyramid{
        {1, {hold}},
        {{5, 6}, {step(300ms)}},
        {7, {pickUp(toyTrain), blockerOff}},
    };
    const FrameTable clock{
        {1, {hold}},
        {2, {after(300ms, {gotoView(clockAndTable)}), blockerOn}},
        {4, {blockerOff, pickUp(matchbox), pickUpPiece(buttons, 1)}},
    };
    const FrameTable cupboard{
        {1, {hold}},
        {3, {showLayout("s", matchedCards, 8), pickUp(photoCase), pickUpPiece(buttons, 0)}},
    };
    // Frame 2 lowers the blocker that the tenth button raised in its use rule.
    const FrameTable cabinet{
        {1, {hold}},
        {2, {blockerOff}},
        {3, {pickUpPieces(switches)}},
    };
    // The back door: the lock box's lid, then its slots lead close; held reels open the door on the yard.
    const FrameTable door{
        {1, {hold, tap("box11", {set(lockBoxLidUp), frame(2)})}},
        {2, {viewHotspot("box12", lockBox)}},
        {3, {viewHotspot("box19", lockBox)}},
        {4, {blockerOn, hideBackButton, after(400ms, {scoreEscape, leaveLevel})}},
    };
    // A thing seen both close and from afar has two clips: the close one picks up, the far one
    // only shows the picture. Their contents must match, as with button 3 and the letter on frame
    // 6 of both window toys.
    return {
        {"jyuki_1272", toy},
        {"htyj_1273", openedByATap("tree1", walnutOpened, {pickUpPiece(buttons, 6)})},
        {"jtyj_1274", openedByATap("bookk", bookOpened, {pickUpPiece(buttons, 8)})},
        {"hy_1262", table},
        {"u76_1097", tin},
        {"ki_1115", matchboxPanel},
        {"frf_1110", openedByATap("phframe1", photoSeen)},
        {"i_1107", openedByATap("numclue", slipRead)},
        {"yuyh_1094", openedByATap("clllu", notebookRead)},
        {"y_1104", openedByATap("cluess", letterRead)},
        {"jyui_1101", carouselPanel},
        {"u65_1268", stoveAndPyramid},
        {"kyk_1263", clock},
        {"grtyh_1254", cupboard},
        {"gyg_1270", {{1, {hold}}, {2, {pickUp(giltMoon), pickUpPiece(buttons, 2)}}}},
        {"y6ryh_1252", pickUpHolder(2, redTin)},
        {"uii_1275", cabinet},
        {"loi_1100", {{1, {hold, useHotspot(windingSocket)}}}},
        {"i8_1280", door},
        // Seen from the other end of the room, or from the bench
        {"hjhcopy_1019", {{1, {hold}}, {6, {pictureOfPiece(buttons, 3), pictureOf(childsLetter)}}}},
        {"jghcopy2_1010", {{1, {hold}}, {2, {pictureOfPiece(buttons, 6)}}}},
        {"jh_1183", displayCopy(2, redTin)},
        {"jhcopy2_1187",
         {{1, {hold}}, {3, {pictureOf(photoCase), pictureOfPiece(buttons, 0), showLayout("s", matchedCards, 8)}}}},
        {"hfgjgh_1158", {{1, {hold}}, {3, {pictureOf(matchbox), pictureOfPiece(buttons, 1)}}}},
        {"hjg_1179", displayCopy(7, toyTrain)},
        {"hjgh_1197", {{1, {hold}}, {2, {pictureOf(giltMoon), pictureOfPiece(buttons, 2)}}}},
        {"jklghj_1202", {{1, {hold}}, {3, {each(switches.count, [](int i) { return pictureOfPiece(switches, i); })}}}},
        {"fdgdg_1151", {{1, {hold}}, {2, {pictureOfPiece(buttons, 8)}}}},
    };
}

} // namespace kelvaro::level6
