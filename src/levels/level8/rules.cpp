// The star-gazer's tower: its views, restore, uses and panels, and its family and strip.

#include "levels/level8/cast.h"
#include "puzzles/puzzles.h"
#include "scene/phrases.h"

namespace kelvaro::level8 {

using namespace phrases;
using namespace std::chrono_literals;

namespace {

/// What has been opened, placed or taken looks so from every view that sees it.
Script restoreTower() {
    return {
        restore("blueball", {{globeOpened, 2}}),
        restore("photoframe", {{cardInTheFrame, 2}}),
        restore("soffaset", {{cushionTipped, 2}}),
        restore("tree", {{branchShaken, 3}}),
        restore("bluebox", {{crankTurned, 6}}),
        restore("windows", {{panesInOrder, 2}}),
        // Once the ornaments are in order, the first view that sees the gallery door sees it open, and the level ends.
        restore("escapeway", {{ornamentsInOrder, 2}}),
    };
}

std::vector<View> views() {
    const auto cup = [](int i) { return useHotspot(firstCup + i); };
    const auto filledCup = [](int i) { return when(firstCupFilled + i, {hideHotspot(firstCup + i)}); };
    return {
        {.label = dome, .parent = "", .entry = {viewHotspot("nxtbg", studyLeft)}, .main = true},
        {studyLeft,
         dome,
         {zoomTable("hit", {globe, frameOverSettee, settee, treeAndSettee}), viewHotspot("nxtbut", studyRight)}},
        {studyRight,
         "",
         {zoomTable("hitj", {blueBox, starCabinet, starWheel, galleryDoor}), viewHotspot("prebut", studyLeft)}},
        {globe, studyLeft, {}},
        {frameOverSettee, studyLeft, {useHotspot(emptyFrame), when(cardInTheFrame, {hideHotspot(emptyFrame)})}},
        {settee, studyLeft, {}},
        {treeAndSettee, studyLeft, {}},
        {blueBox, studyRight, {useHotspot(squareSocket), when(crankTurned, {hideHotspot(squareSocket)})}},
        {starCabinet, studyRight, {lockButton("hita1", cabinetPanes, panesInOrder)}},
        {starWheel, studyRight, {each(wheelCups, cup), each(wheelCups, filledCup)}},
        {galleryDoor, studyRight, {}},
        {cabinetPanes, starCabinet, {}},
    };
}

/// An ornament goes into an empty cup, counted from 0, which shows it from then on. With the eighth the star lights
/// and the ring comes loose.
Script intoCup(Item ornament, int cup) {
    const int shown = 2 + (idOf(ornament) - idOf(firstOrnament)); // A cup's first frame is empty.
    return {set(firstCupFilled + cup),
            send(numbered("circlecolor.puz.s", cup + 1), shown),
            store(numbered(cupHolds, cup + 1), shown),
            hideHotspot(firstCup + cup),
            count(cupsFilled),
            removeItem(ornament),
            when(counted(cupsFilled, wheelCups), {send("circlecolor", 2), advert})};
}

std::vector<UseRule> uses() {
    std::vector<UseRule> uses{
        {digitsCard,
         emptyFrame,
         {},
         {set(cardInTheFrame), send("photoframe", 2), hideHotspot(emptyFrame), removeItem(digitsCard)}},
        {smallKey,
         pouchPadlock,
         {},
         {set(pouchUnlocked), blockerOn, send("panel3_mc.bag_mc", 2), hide("panel3_mc.hitobj2"), removeItem(smallKey),
          advert}},
        {crank,
         squareSocket,
         {},
         {set(crankTurned), blockerOn, send("bluebox", 2), hideHotspot(squareSocket), removeItem(crank), advert}},
    };
    // Any ornament fits any empty cup: the order is for the ring that the full wheel turns loose.
    for (int i = 0; i < wheelCups; ++i) {
        const Item ornament = firstOrnament + i;
        for (int cup = 0; cup < wheelCups; ++cup) {
            uses.push_back({ornament, firstCup + cup, showing(starWheel), intoCup(ornament, cup)});
        }
    }
    return uses;
}

std::vector<Panel> panels() {
    const auto iconAt = [](Item item, int frameShown) { return onIcon(item, {frame(frameShown)}); };
    // A box whose lock is left unsolved is shut again, and its lock is dealt afresh at the next look.
    const auto lockedBox = [&](Item item, const std::string& box, Flag lidUp, Flag solved) {
        return Script{when(lidUp, {iconAt(item, 1), send(box, 1)}), when(solved, {iconAt(item, 2), send(box, 3)})};
    };
    return {
        {envelope, "panel1_mc", "close1", {when(envelopeOpened, {iconAt(envelope, 2)})}, {}, taken(digitsCard)},
        {strongbox,
         "panel2_mc",
         "close2",
         lockedBox(strongbox, "panel2_mc.box_mc", strongboxWheelsUp, strongboxOpen),
         {},
         taken(smallKey)},
        {velvetPouch, "panel3_mc", "close3", {when(pouchUnlocked, {iconAt(velvetPouch, 3)})}, {}, taken(gameCase)},
        {gameCase,
         "panel4_mc",
         "close4",
         lockedBox(gameCase, "panel4_mc.box_mc", gameCaseOpened, cardsMatched),
         {},
         taken(crank)},
        // The casket's icon pictures its inside, with the ornaments still in it.
        {casket,
         "panel5_mc",
         "close5",
         {when(casketOpened, {iconAt(casket, 3), iconAt(casket, 2)}), when(falseFloorLifted, {iconAt(casket, 4)})},
         {},
         taken(starCard)},
        {starCard, "panel6_mc", "close6", {when(starCardRead, {iconAt(starCard, 2)})}},
    };
}

} // namespace

Condition casketEmptied() {
    return taken(firstOrnament) && taken(firstOrnament + 1);
}

LevelRules rules() {
    return {
        .family = familyF3,
        .strip = stripD,
        .itemCount = 17,
        .views = views(),
        .restore = restoreTower(),
        .uses = uses(),
        .panels = panels(),
        // With both ornaments out of the casket, the ribbon tab of its false floor shows.
        .pickUpRules = {once({"vv1"}, casketEmptied(), {show("panel5_mc.object8.xnxt")})},
        .hooks = {{panesSpent, {removalRule({"fr1"}, panesInOrder, {starCard})}}},
        .clips = clips(),
        .findPuzzle = findAmong(puzzles()),
    };
}

} // namespace kelvaro::level8
