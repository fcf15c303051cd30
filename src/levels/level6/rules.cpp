// The toymaker's workshop: its views, restore, uses and panels, and its family and strip.

#include "levels/level6/cast.h"
#include "puzzles/puzzles.h"
#include "scene/phrases.h"

namespace kelvaro::level6 {

using namespace phrases;
using namespace std::chrono_literals;

namespace {

// Assembles the level's rules from flags that the clip tables, puzzle rows and use rules set. The
// view entries rebuild each scene from those flags, and the same object is often restored in
// several views, where one clip name can have different frame numbers. The use rules set a flag
// first and then test for completeness, so the last button or switch triggers the next stage.
// Scripts that raise the blocker rely on the clip tables to lower it. rules() gathers all of this,
// together with clips() and puzzles(), into one LevelRules.
constexpr int buttonPlaces = 10;
// Equal to switches.count, as buttonPlaces is to buttons.count. Each place uses up one piece, so
// with more places than pieces the set could never be completed.
constexpr int leverSlots = 4;

// True only when all of use4 to use13 are set, in whatever order the buttons were sewn.
Condition allButtonsSewn() {
    return allSet(firstButtonSewn, buttonPlaces);
}

Condition allSwitchesIn() {
    return allSet(firstSwitchIn, leverSlots);
}

/// Each button sewn on the card shows wherever the card is seen: close, on the cabinet's door, and from the bench.
Phrase showSewnButtons() {
    // The card is drawn under two paths: button 0 is hole1 on the close card and
    // yellowbox.yellowbox2.hole1 on the cabinet's door.
    return each(buttonPlaces, [](int i) {
        const std::string hole = numbered("hole", i + 1);
        return when(firstButtonSewn + i, {send(hole, 2), send("yellowbox.yellowbox2." + hole, 2)});
    });
}

/// The back door and its lock box, from the bench or close: lid up, switches in, reels held.
Phrase restoreBackDoor() {
    // The steps go from earliest to latest, so the furthest one reached decides the frame: with
    // the lid up and all switches in, the clip is sent to 2 and then to 3. Frame 4, for the held
    // reels, is the one whose clip table leaves the level.
    return onLevel({
        when(lockBoxLidUp, {send("escapeway", 2)}),
        each(leverSlots,
             [](int i) {
                 // For i = 0 this is escapeway.z1.piece1. In the lock box's own view the same
                 // switch is escapeway.lev1.piece1.
                 const std::string slot = numbered("escapeway.z", i + 1) + numbered(".piece", i + 1);
                 return when(firstSwitchIn + i, {send(slot, 2)});
             }),
        when(allSwitchesIn(), {send("escapeway", 3)}),
        when(reelsHeld, {send("escapeway", 4)}),
    });
}

// The bell comes after the clock because both move the table: with both flags set it goes to 2 and
// then rests on 4.
Phrase restoreClockAndTable() {
    return onLevel({when(clockSet, {send("clocker", 2), send("table", 2)}), when(bellRung, {send("table", 4)})});
}

/// What lies loose in the room is seen from the views around it too, and is gone from all of them once taken.
Script takenEverywhere() {
    // Buttons 4, 5, 7 and 9 are picked up straight from a view; the other six come out of clips
    // and are shown by the clip tables.
    return {
        pictureOfPiece(buttons, 4), pictureOfPiece(buttons, 5), pictureOfPiece(buttons, 7),
        pictureOfPiece(buttons, 9), pictureOf(windingKey),      pictureOf(notebook),
    };
}

// A toy that already has its moon goes straight to 6, so frames 3 to 5 do not play again.
Script windowEndEntry() {
    return {
        zoomTable("hitj", {benchEnd, windowToy, "s17", "s18", tree}),
        restore("wintoy", {{cloudAside, 2}, {moonInTheSky, 6}}),
        restore("treebut", {{walnutOpened, 2}}),
    };
}

// The clock's frame 3 must come after restoreClockAndTable(), which sends the same clip to 2. The
// cabinet's frame 3 asks for the buttons as well as the blocks.
Script benchEndEntry() {
    return {
        zoomTable("hit", {childsDrawing, villageMap, toolRack, tallCupboard, clockAndTable, cuckooClock, stove,
                          benchCupboard, "s20", books, "s22", yellowCabinet, backDoor, coatByTheDoor}),
        restore("drawframe", {{mapSwungOpen, 2}}),
        restore("cupboard1", {{numberLockOpen, 2}, {cardsMatched, 3}}),
        restoreClockAndTable(),
        when(bellRung, {send("clocker", 3)}),
        restore("firewood", {{stoveLit, 7}}),
        restore("shapecup", {{wagonLockOpen, 2}}),
        showSewnButtons(),
        restore("yellowbox", {{allButtonsSewn(), 2}, {allButtonsSewn() && blocksInOrder, 3}}),
        restoreBackDoor(),
    };
}

std::vector<View> views() {
    const auto sewOn = [](int i) { return useHotspot(firstButtonPlace + i); };
    const auto placeSwitch = [](int i) { return useHotspot(firstLeverSlot + i); };
    // Has to run after sewOn, which sets up all ten hotspots; this then hides those of the places
    // already filled.
    const auto sewnPlaces = [](int i) { return when(firstButtonSewn + i, {hideHotspot(firstButtonPlace + i)}); };
    // Hides a filled slot's hotspot and also shows its switch, since a fresh visit to the lock box
    // must bring back both.
    const auto switchedSlots = [](int i) {
        return when(firstSwitchIn + i, {hideHotspot(firstLeverSlot + i),
                                        send(numbered("escapeway.lev", i + 1) + numbered(".piece", i + 1), 2)});
    };
    // Where a hotspot leads to a puzzle, it is set up first and hidden when the puzzle's flag is
    // found set, so a solved lock cannot be opened again from there. The cabinet's hita6 works the
    // same way, but goes once all ten buttons are sewn.
    return {
        {.label = windowEnd, .parent = "", .entry = windowEndEntry(), .main = true},
        {benchEnd, windowEnd, benchEndEntry()},
        {childsDrawing, benchEnd, {set(drawingSeen)}},
        {villageMap,
         benchEnd,
         {viewHotspot("hita1", mapPuzzle), when(mapSwungOpen, {hide("hita1"), send("drawframe", 2)})}},
        {toolRack, benchEnd, {pickUp(windingKey)}},
        {tallCupboard,
         benchEnd,
         {viewHotspot("hita1", numberWheels), when(numberLockOpen, {hide("hita1"), send("cupboard1", 2)}),
          when(cardsMatched, {send("cupboard1", 3)})}},
        {clockAndTable, benchEnd, {restoreClockAndTable(), pictureOfPiece(buttons, 7)}},
        {cuckooClock, benchEnd, {restore("clocker", {{clockSet, 3}, {bellRung, 4}})}},
        {stove, benchEnd, {useHotspot(coldKindling), when(stoveLit, {hideHotspot(coldKindling), send("firewood", 7)})}},
        {benchCupboard,
         benchEnd,
         {viewHotspot("hita1", wagonWindows), when(wagonLockOpen, {hide("hita1"), send("shapecup", 2)})}},
        {windowToy, windowEnd, {restore("wintoy", {{cloudAside, 2}, {moonInTheSky, 6}})}},
        {"s17", windowEnd, {pickUpPiece(buttons, 4)}},
        {"s18", windowEnd, {pickUpPiece(buttons, 5)}},
        {tree, windowEnd, {restore("treebut", {{walnutOpened, 2}})}},
        {"s20", benchEnd, {pickUpPiece(buttons, 7)}},
        {books, benchEnd, {restore("books", {{bookOpened, 2}})}},
        {"s22", benchEnd, {pickUpPiece(buttons, 9)}},
        {yellowCabinet,
         benchEnd,
         {viewHotspot("hita6", buttonCard), showSewnButtons(),
          when(allButtonsSewn(), {hide("hita6"), send("yellowbox", 2)}),
          when(allButtonsSewn() && blocksInOrder, {send("yellowbox", 3)})}},
        {buttonCard, yellowCabinet, {each(buttonPlaces, sewOn), each(buttonPlaces, sewnPlaces), showSewnButtons()}},
        {backDoor, benchEnd, {restoreBackDoor()}},
        {lockBox,
         backDoor,
         {each(leverSlots, placeSwitch), each(leverSlots, switchedSlots),
          restore("escapeway", {{allSwitchesIn(), 2}, {reelsHeld, 3}})}},
        {coatByTheDoor, benchEnd, {pickUp(notebook)}},
        {mapPuzzle, villageMap, {}},
        {numberWheels, tallCupboard, {}},
        {wagonWindows, benchCupboard, {}},
    };
}

std::vector<UseRule> uses() {
    // Each of these three raises the blocker before its clip moves, and the clip's last frame
    // lowers it: the carousel runs from 2 to 5, the stove from 5 to 7 and the window toy from 3 to
    // 6.
    std::vector<UseRule> uses{
        {windingKey,
         windingSocket,
         {},
         {set(keyWound), blockerOn, send("panel2_mc.toys", 2), hide("panel2_mc.hitobj1"), removeItem(windingKey)}},
        {match,
         coldKindling,
         {},
         {set(stoveLit), blockerOn, send("firewood", 5), hideHotspot(coldKindling), removeItem(match)}},
        {giltMoon, crescentHollow, {}, {set(moonInTheSky), blockerOn, send("wintoy", 3), removeItem(giltMoon), advert}},
    };
    // A button on each of the card's ten places; with the tenth the cabinet opens.
    for (int i = 0; i < buttonPlaces; ++i) {
        // No button can be sewn until all ten are found. After the tenth, the blocker covers the
        // 300 ms wait, and the cabinet's entry then sends yellowbox to 2, where the blocker comes
        // down.
        uses.push_back({buttons.item,
                        firstButtonPlace + i,
                        buttons.complete,
                        {set(firstButtonSewn + i), send(numbered("hole", i + 1), 2), hideHotspot(firstButtonPlace + i),
                         when(allButtonsSewn(), {blockerOn, after(300ms, {gotoView(yellowCabinet), advert})}),
                         spendPiece(buttons)}});
    }
    // A switch in each of the lock box's four slots; with the fourth the reels come up.
    for (int i = 0; i < leverSlots; ++i) {
        // No blocker is raised here, so the player may leave the lock box during the 300 ms. The
        // check for the view is made after the wait because the back door also has an escapeway
        // clip, where frame 2 means only that the lid is up.
        uses.push_back(
            {switches.item,
             firstLeverSlot + i,
             switches.complete,
             {set(firstSwitchIn + i), send(numbered("escapeway.lev", i + 1) + numbered(".piece", i + 1), 2),
              hideHotspot(firstLeverSlot + i),
              when(allSwitchesIn(), {after(300ms, {when(showing(lockBox), {send("escapeway", 2)}), advert})}),
              spendPiece(switches)}});
    }
    return uses;
}

// Reopened panels skip the movement: an opened tin shows frame 3 and a wound carousel frame 5,
// where their contents lie. The matchbox tests its flags in the order of the taps, so the latest
// stage wins.
std::vector<Panel> panels() {
    const auto iconAt = [](Item item, int frameShown) { return onIcon(item, {frame(frameShown)}); };
    const auto taken = [](Item item) { return phrases::taken(item); };
    return {
        {redTin, "panel1_mc", "close1", {when(tinOpen, {iconAt(redTin, 3)})}, {}, taken(carousel)},
        {carousel, "panel2_mc", "close2", {when(keyWound, {iconAt(carousel, 5)})}, {}, taken(slip)},
        {slip, "panel3_mc", "close3", {when(slipRead, {iconAt(slip, 2)})}},
        {photoCase, "panel4_mc", "close4", {when(photoSeen, {iconAt(photoCase, 1), send("panel4_mc.tovrik", 1)})}},
        {matchbox,
         "panel5_mc",
         "close5",
         {onIcon(matchbox,
                 {when(matchboxUntied, {frame(2)}), when(trayHalfOut, {frame(3)}), when(trayOut, {frame(4)})})},
         {},
         taken(match)},
        {toyTrain, "panel6_mc", "close6"},
        {notebook, "panel7_mc", "close7", {when(notebookRead, {iconAt(notebook, 2)})}},
        {childsLetter, "panel8_mc", "close8", {when(letterRead, {iconAt(childsLetter, 2)})}},
    };
}

// Ties a solved puzzle to the one item it uses up. The guard must be a different flag for each
// hook, here fr1 to fr5.
Script hook(Flag guard, Flag solved, Item spent) {
    return {removalRule(guard, solved, {spent})};
}

} // namespace

LevelRules rules() {
    // A copy, so the longer or shorter leave delay applies to this level alone. The puzzle rows
    // read takenPrefix from familyF3 itself, so the copy must keep the same prefix.
    Family family = familyF3;
    family.leaveDelay = 500ms;
    return {
        .family = family,
        .strip = stripD,
        .itemCount = 13,
        .views = views(),
        .restore = takenEverywhere(),
        .uses = uses(),
        .panels = panels(),
        .hooks = {{numberLockSpent, hook({"fr1"}, numberLockOpen, slip)},
                  {wagonLockSpent, hook({"fr2"}, wagonLockOpen, toyTrain)},
                  {reelsSpent, hook({"fr3"}, reelsHeld, notebook)},
                  {blocksSpent, hook({"fr4"}, blocksInOrder, childsLetter)},
                  {clockSpent, hook({"fr5"}, clockSet, photoCase)}},
        .clips = clips(),
        .findPuzzle = findAmong(puzzles()),
    };
}

} // namespace kelvaro::level6
