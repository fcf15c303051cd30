#include "levels/level8/cast.h"
#include "puzzles/puzzles.h"
#include "scene/phrases.h"

namespace kelvaro::level8 {

using namespace phrases;
using namespace std::chrono_literals;

namespace {

/// The slot of the board, counted from 1, as the board's clip names it.
std::string boardSlot(int slot) {
    return numbered("circlecolor.puz.s", slot);
}

/// What has been opened or taken looks so from every view that sees it.
Script restoreRoom() {
    return {
        restore("blueball", {{ballOpened, 2}}),
        restore("photoframe", {{numberClueSeen, 2}}),
        restore("soffaset", {{sofaSearched, 2}}),
        restore("tree", {{treeShaken, 3}}),
        restore("bluebox", {{blueBoxUnlocked, 6}}),
        restore("windows", {{windowSwapped, 2}}),
        // The way out opens, and the level ends, in the first view that sees it once the board's pictures are in
        // order.
        restore("escapeway", {{picturesInOrder, 2}}),
    };
}

std::vector<View> views() {
    const auto offerSlot = [](int i) { return useHotspot(firstBoardSlot + i); };
    const auto filledSlot = [](int i) { return when(firstSlotFilled + i, {hideHotspot(firstBoardSlot + i)}); };
    return {
        {.label = start, .parent = "", .entry = {viewHotspot("nxtbg", sofaSide)}, .main = true},
        {sofaSide,
         start,
         {zoomTable("hit", {blueBall, pictureOnTheWall, sofa, treeAndSofa}), viewHotspot("nxtbut", windowSide)}},
        {windowSide,
         "",
         {zoomTable("hitj", {blueBox, window, circleBoard, behindCircle}), viewHotspot("prebut", sofaSide)}},
        {blueBall, sofaSide, {}},
        {pictureOnTheWall, sofaSide, {useHotspot(pictureFrame), when(numberClueSeen, {hideHotspot(pictureFrame)})}},
        {sofa, sofaSide, {}},
        {treeAndSofa, sofaSide, {}},
        {blueBox, windowSide, {useHotspot(blueBoxLock), when(blueBoxUnlocked, {hideHotspot(blueBoxLock)})}},
        {window, windowSide, {lockButton("hita1", windowPanes, windowSwapped)}},
        {circleBoard, windowSide, {each(boardSlots, offerSlot), each(boardSlots, filledSlot)}},
        {behindCircle, windowSide, {}},
        {windowPanes, window, {}},
    };
}

std::vector<UseRule> uses() {
    std::vector<UseRule> uses{
        {photograph,
         pictureFrame,
         {},
         {set(numberClueSeen), send("photoframe", 2), hideHotspot(pictureFrame), removeItem(photograph)}},
        {bagKey,
         bagLock,
         {},
         {set(bagUnlocked), blockerOn, send("panel3_mc.bag_mc", 2), hide("panel3_mc.hitobj2"), removeItem(bagKey),
          advert}},
        {blueBoxKey,
         blueBoxLock,
         {},
         {set(blueBoxUnlocked), blockerOn, send("bluebox", 2), hideHotspot(blueBoxLock), removeItem(blueBoxKey),
          advert}},
    };
    // Any piece fits any empty slot; their order is for the pictures that the full board deals.
    for (int piece = 0; piece < boardSlots; ++piece) {
        const Item item = firstBoardPiece + piece;
        const int shown = 2 + piece; // A slot's first frame is empty.
        for (int slot = 1; slot <= boardSlots; ++slot) {
            const Target target = firstBoardSlot + (slot - 1);
            uses.push_back(
                {item,
                 target,
                 showing(circleBoard),
                 {set(firstSlotFilled + (slot - 1)), send(boardSlot(slot), shown),
                  store(numbered(boardSlotShows, slot), shown), hideHotspot(target), count(piecesPlaced),
                  removeItem(item), when(counted(piecesPlaced, boardSlots), {send("circlecolor", 2), advert})}});
        }
    }
    return uses;
}

std::vector<Panel> panels() {
    const auto iconAt = [](Item item, int frameShown) { return onIcon(item, {frame(frameShown)}); };
    // A box whose lock is left unsolved is shut again, and its puzzle dealt afresh on the next look.
    const auto lockedBox = [&](Item item, const std::string& box, Flag lidUp, Flag solved) {
        return Script{when(lidUp, {iconAt(item, 1), send(box, 1)}), when(solved, {iconAt(item, 2), send(box, 3)})};
    };
    return {
        {ballsKeepsake,
         "panel1_mc",
         "close1",
         {when(keepsakeOpened, {iconAt(ballsKeepsake, 2)})},
         {},
         taken(photograph)},
        {sofaBox,
         "panel2_mc",
         "close2",
         lockedBox(sofaBox, "panel2_mc.box_mc", sofaBoxLidUp, numberLockOpen),
         {},
         taken(bagKey)},
        {bag, "panel3_mc", "close3", {when(bagUnlocked, {iconAt(bag, 3)})}, {}, taken(cardBox)},
        {cardBox,
         "panel4_mc",
         "close4",
         lockedBox(cardBox, "panel4_mc.box_mc", cardBoxLidUp, cardsMatched),
         {},
         taken(blueBoxKey)},
        // The casket's icon is a picture of its inside, which shows the pieces still in it.
        {casket,
         "panel5_mc",
         "close5",
         {when(casketOpened, {iconAt(casket, 3), iconAt(casket, 2)}), when(casketFloorUp, {iconAt(casket, 4)})},
         {},
         taken(clueCard)},
        {clueCard, "panel6_mc", "close6", {when(swapClueSeen, {iconAt(clueCard, 2)})}},
    };
}

} // namespace

LevelRules rules() {
    return {
        .family = familyF3,
        .strip = stripD,
        .itemCount = 17,
        .views = views(),
        .restore = restoreRoom(),
        .uses = uses(),
        .panels = panels(),
        // The second of the casket's two pieces bares the button under them.
        .pickUpRules = {once({"vv1"}, taken(firstBoardPiece) && taken(firstBoardPiece + 1),
                             {show("panel5_mc.object8.xnxt")})},
        .hooks = {{windowSpent, {removalRule({"fr1"}, windowSwapped, {clueCard})}}},
        .clips = clips(),
        .findPuzzle = findAmong(puzzles()),
    };
}

} // namespace kelvaro::level8
