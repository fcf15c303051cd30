#include "levels/level7/cast.h"
#include "puzzles/puzzles.h"
#include "scene/phrases.h"

namespace kelvaro::level7 {

using namespace phrases;
using namespace std::chrono_literals;

namespace {

Target letterSlot(int slot) {
    return firstLetterSlot + slot;
}

Flag letterPlaced(int slot) {
    return firstLetterPlaced + slot;
}

/// The frame of each slot that shows its letter: the word's second and fifth letters are alike.
constexpr std::array<int, letterSlots> letterFrames{2, 3, 4, 5, 3};

Condition allLettersPlaced() {
    return allSet(firstLetterPlaced, letterSlots);
}

/// The door's letter slots, wherever the door is seen, and the door open once they are all filled.
Phrase showLetters(const std::string& slotPrefix) {
    return each(letterSlots, [slotPrefix](int slot) {
        return when(letterPlaced(slot), {send(numbered(slotPrefix, slot + 1), letterFrames.at(slot))});
    });
}

Phrase restoreFirstDoor() {
    return onLevel({showLetters("firstdoor.z"), when(allLettersPlaced(), {send("firstdoor", 2)})});
}

/// The fifth letter in, whichever it is, the door swings open and the level shows it.
Phrase letterDoorCheck(bool advertAtOnce) {
    Script step{blockerOn, gotoView(firstDoor)};
    Script now;
    if (advertAtOnce) {
        now.push_back(advert);
    } else {
        step.push_back(advert);
    }
    now.push_back(after(300ms, std::move(step)));
    return when(allLettersPlaced(), std::move(now));
}

Phrase restoreTree() {
    return restore("trees", {{treeSearched, 2}});
}

Phrase restoreBell() {
    return onLevel({restore("ding", {{bellRung, 4}}), pictureOf(bellKey)});
}

Phrase restoreSecondRoomProps() {
    return onLevel({
        restore("boxcupboard", {{tilesSwapped, 2}}),
        restore("greencup", {{rightTilesLit, 2}}),
        restore("redbag", {{bagOpened, 4}}),
    });
}

Phrase restoreExitDoor() {
    return restore("escapeway", {{exitDoorUnlocked, 2}, {exitDoorAjar, 3}, {latchLifted, 9}});
}

std::vector<View> views() {
    const auto slotWithItsLetter = [](int slot) {
        return when(letterPlaced(slot),
                    {hideHotspot(letterSlot(slot)), send(numbered("z", slot + 1), letterFrames.at(slot))});
    };
    return {
        {.label = firstRoom,
         .parent = "",
         .entry = {zoomTable("hitj", {tree, "s3", sandbox, "s5", penguin, "s43", firstDoor}), restoreTree(),
                   pictureOf(trowel), pictureOfPiece(twinLetters, 0), restore("pencuin", {{penguinTurned, 2}}),
                   pictureOf(shelfLetter), restore("sandd", {{sandDug, 3}}), restoreFirstDoor()},
         .main = true},
        {secondRoom,
         firstDoor,
         {zoomTable("hit", {bell, boxCupboard, giftBox, redBag, cupboard, clockPuzzle, rightTiles, exitDoor}),
          restoreBell(), restoreSecondRoomProps(), restore("giftbox", {{giftBoxOpened, 4}, {giftLidLifted, 5}}),
          restore("cupboard1", {{cupboardOpened, 6}, {taken(bundle), 7}}), restore("clocker", {{clockSet, 2}}),
          restoreExitDoor()}},
        {tree, firstRoom, {restoreTree(), pictureOf(trowel), pictureOfPiece(twinLetters, 0)}},
        {"s3", firstRoom, {pickUp(trowel), restoreTree()}},
        {sandbox,
         firstRoom,
         {useHotspot(sandPatch), when(sandDug, {hideHotspot(sandPatch), send("sandd", 3)}), restoreTree()}},
        {"s5", firstRoom, {pickUpPiece(twinLetters, 0)}},
        {penguin, firstRoom, {restore("pencuin", {{penguinTurned, 2}})}},
        {"s43", firstRoom, {pickUp(shelfLetter)}},
        {firstDoor,
         firstRoom,
         {viewHotspot("hita", letterSlotsView), pictureOf(shelfLetter), showLetters("firstdoor.z"),
          when(allLettersPlaced(), {hide("hita"), send("firstdoor", 2)})}},
        {letterSlotsView,
         firstDoor,
         {each(letterSlots, [](int slot) { return useHotspot(letterSlot(slot)); }),
          each(letterSlots, slotWithItsLetter)}},
        {bell, secondRoom, {pickUp(bellKey), restore("ding", {{bellRung, 4}})}},
        {beyondTheBell, secondRoom, {pickUp(swapClue), blockerOff, restoreBell()}},
        {boxCupboard,
         secondRoom,
         {viewHotspot("hita1", tileSwap), when(tilesSwapped, {hide("hita1"), send("boxcupboard", 2)})}},
        {tileSwap, boxCupboard, {}},
        {giftBox,
         secondRoom,
         {useHotspot(giftBoxLock), when(giftBoxOpened, {hideHotspot(giftBoxLock), send("giftbox", 4)}),
          restore("giftbox", {{giftLidLifted, 5}})}},
        {redBag, secondRoom, {useHotspot(bagLock), when(bagOpened, {hideHotspot(bagLock), send("redbag", 4)})}},
        {cupboard,
         secondRoom,
         {viewHotspot("hita3", cupboardDoor), when(cupboardOpened, {hide("hita3"), send("cupboard1", 6)}),
          when(taken(bundle), {hide("hita3"), send("cupboard1", 7)}), restore("clocker", {{clockSet, 2}})}},
        {cupboardDoor, cupboard, {useHotspot(cupboardLock)}},
        {clockPuzzle, secondRoom, {restore("clocker", {{clockSet, 2}})}},
        {rightTiles, secondRoom, {restore("greencup", {{rightTilesLit, 2}})}},
        {exitDoor,
         secondRoom,
         {viewHotspot("hita4", exitDoorKeyhole), restoreBell(), restoreSecondRoomProps(),
          when(exitDoorUnlocked, {hide("hita4")}), restoreExitDoor()}},
        {exitDoorKeyhole, exitDoor, {useHotspot(exitDoorLock)}},
        {exitDoorLatch,
         exitDoor,
         {useHotspot(exitLatch), when(latchLifted, {hideHotspot(exitLatch), send("escapeway", 6)})}},
    };
}

/// An item opens what it is used on; the blocker waits for the opening to finish.
UseRule opens(Item item, Target target, Flag opened, std::string prop, bool withAdvert) {
    Script effects{set(opened), blockerOn, send(std::move(prop), 2), hideHotspot(target), removeItem(item)};
    if (withAdvert) {
        effects.push_back(advert);
    }
    return {item, target, {}, std::move(effects)};
}

std::vector<UseRule> uses() {
    std::vector<UseRule> uses{
        opens(trowel, sandPatch, sandDug, "sandd", false),
        {bellKey,
         blueBoxLock,
         {},
         {set(blueBoxOpened), blockerOn, send("panel1_mc.bluebox", 2), hide("panel1_mc.hitobj2"), removeItem(bellKey)}},
        opens(giftKey, giftBoxLock, giftBoxOpened, "giftbox", true),
        opens(bagKey, bagLock, bagOpened, "redbag", true),
        opens(cupboardKey, cupboardLock, cupboardOpened, "cupboard1", false),
        opens(doorKey, exitDoorLock, exitDoorUnlocked, "escapeway", true),
        opens(latchKey, exitLatch, latchLifted, "escapeway", true),
    };
    // The letters, each into the slot that shows it; two slots take the twin letters.
    const auto letterRule = [](Item letter, int slot) {
        return UseRule{letter,
                       letterSlot(slot),
                       {},
                       {set(letterPlaced(slot)), send(numbered("z", slot + 1), letterFrames.at(slot)),
                        hideHotspot(letterSlot(slot)), letterDoorCheck(slot == 0), removeItem(letter)}};
    };
    const auto twinLetterRule = [](int slot) {
        return UseRule{twinLetters.item,
                       letterSlot(slot),
                       twinLetters.complete,
                       {set(letterPlaced(slot)), send(numbered("z", slot + 1), letterFrames.at(slot)),
                        hideHotspot(letterSlot(slot)), letterDoorCheck(false), spendPiece(twinLetters)}};
    };
    uses.push_back(letterRule(treeLetter, 0));
    uses.push_back(twinLetterRule(1));
    uses.push_back(twinLetterRule(4));
    uses.push_back(letterRule(sandLetter, 2));
    uses.push_back(letterRule(shelfLetter, 3));
    return uses;
}

std::vector<Panel> panels() {
    const auto iconAt = [](Item item, int frameShown) { return onIcon(item, {frame(frameShown)}); };
    return {
        {blueCase, "panel1_mc", "close1", {when(blueBoxOpened, {iconAt(blueCase, 6)})}, {}, taken(giftKey)},
        {swapClue, "panel2_mc", "close2", {when(swapClueSeen, {iconAt(swapClue, 2)})}},
        {bundle, "panel3_mc", "close3", {when(bundleUntied, {iconAt(bundle, 3)})}, {}, taken(clockClue)},
        {clockClue, "panel4_mc", "close4", {when(clockClueSeen, {iconAt(clockClue, 2)})}},
        {tilesClue, "panel5_mc", "close5", {when(tilesClueSeen, {iconAt(tilesClue, 2)})}},
    };
}

} // namespace

LevelRules rules() {
    return {
        .family = familyF3,
        .strip = stripD,
        .itemCount = 16,
        .views = views(),
        .restore = {},
        .uses = uses(),
        .panels = panels(),
        .hooks = {{clockSpent, {removalRule({"fr1"}, clockSet, {clockClue})}},
                  {rightTilesSpent, {removalRule({"fr2"}, rightTilesLit, {tilesClue})}},
                  {swapSpent, {removalRule({"fr3"}, tilesSwapped, {swapClue})}}},
        .clips = clips(),
        .findPuzzle = findAmong(puzzles()),
    };
}

} // namespace kelvaro::level7
