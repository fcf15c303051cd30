#include "levels/level8/cast.h"
#include "scene/phrases.h"

namespace kelvaro::level8 {

using namespace phrases;
using namespace std::chrono_literals;

namespace {

/// A box whose lid, lifted by a tap, bares a puzzle; solved, it is sent on to its third frame.
FrameTable boxWithAPuzzle(const std::string& lid, Flag lidUp, Script atTheThirdFrame) {
    FrameTable box = openedByATap(lid, lidUp);
    box.push_back({3, std::move(atTheThirdFrame)});
    return box;
}

/// The pieces behind the window, in the order in which the window offers them.
Phrase windowPieces(const std::function<Phrase(Item)>& phrase) {
    constexpr int pieces = 6;
    return each(pieces, [&](int i) { return phrase(firstWindowPiece + (i + 1) % pieces); });
}

/// The board, and its copy from further off, show each filled slot's piece; with eight it is full.
FrameTable circleBoardShown() {
    return {
        {1,
         {hold, showLayout("puz.s", boardSlotShows, boardSlots), when(counted(piecesPlaced, boardSlots), {frame(2)})}}};
}

/// The two pieces that the casket holds, seen where it is open.
Phrase casketPieces(const std::function<Phrase(Item)>& phrase) {
    return each(2, [&](int i) { return phrase(firstBoardPiece + i); });
}

} // namespace

std::map<std::string_view, FrameTable> clips() {
    const Condition bothCasketPiecesTaken = taken(firstBoardPiece) && taken(firstBoardPiece + 1);
    const FrameTable openCasket{
        {1, {hold, tap("bbox", {set(casketOpened), frame(2)})}},
        {2,
         {hide("xnxt"), pickUp(firstBoardPiece), pickUp(firstBoardPiece + 1),
          when(bothCasketPiecesTaken, {show("xnxt")}), tap("xnxt", {set(casketFloorUp), frame(3)})}},
        {3, {pickUp(clueCard)}},
    };
    const FrameTable tree{
        {1, {hold, tap("tree1", {set(treeShaken), frame(2)})}},
        {2, {step(300ms), blockerOn}},
        {3, {blockerOff, pickUp(bag)}},
    };
    const FrameTable bagOpening{
        {1, {hold}},
        {2, {step(300ms)}},
        {3, {blockerOff, pickUp(cardBox)}},
    };
    const FrameTable blueBoxOpening{
        {1, {hold}},
        {{2, 5}, {step(300ms)}},
        {6, {blockerOff, pickUp(casket)}},
    };
    const FrameTable windowOpening{
        {1, {hold}},
        {2, {after(300ms, {gotoView(window)}), blockerOn}},
    };
    const FrameTable windowOpen{
        {1, {hold}},
        {2, {blockerOff, windowPieces(pickUp)}},
    };
    // The way out
    const FrameTable door{
        {1, {hold}},
        {2, {blockerOn, hideBackButton, scoreEscape, after(400ms, {leaveLevel})}},
    };
    // The casket's icon pictures its inside: open, with what is left of its pieces, and at last bared to its floor.
    const FrameTable casketIcon{
        {1, {hold}},
        {{2, 3}, {casketPieces(pictureOf)}},
        {3, {frame(2)}},
    };
    return {
        {"jyki_2089", openedByATap("balls", ballOpened, {pickUp(ballsKeepsake)})},
        {"juyki_2094", openedByATap("soffa", sofaSearched, {pickUp(sofaBox)})},
        {"tr_1933", openedByATap("paper1", keepsakeOpened, {pickUp(photograph)})},
        {"_7u_1937", boxWithAPuzzle("bbox", sofaBoxLidUp, {pickUp(bagKey)})},
        {"hty_1951", boxWithAPuzzle("boxx1", cardBoxLidUp, {pickUp(blueBoxKey), showLayout("s", matchedCards, 10)})},
        {"jyui_1954", openCasket},
        {"_7i_1959", openedByATap("cclue", swapClueSeen)},
        {"jyk_2096", tree},
        {"klu_1947", {{1, {useHotspot(bagLock)}}}},
        {"gtyh_1948", bagOpening},
        {"j67uyik_2099", blueBoxOpening},
        {"de5t_2123", windowOpening},
        {"yuk_2102", windowOpen},
        {"_56y_2118", door},
        {"koki_2105", circleBoardShown()},
        // Seen from the room's sides, or from the strip
        {"hjggcopy_1969", displayCopy(3, bag)},
        {"hjkfds_1987", displayCopy(2, sofaBox)},
        {"hjklcopy4_2045", displayCopy(6, casket)},
        {"t_2050", {{1, {hold}}, {2, {windowPieces(pictureOf)}}}},
        {"hcopy3_2071", circleBoardShown()},
        {"ytj_1909", casketIcon},
    };
}

} // namespace kelvaro::level8
