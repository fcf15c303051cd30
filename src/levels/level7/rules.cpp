// Father Christmas's post office: its views, restore, uses and panels, and its family and strip.

#include "levels/level7/cast.h"
#include "puzzles/puzzles.h"
#include "scene/phrases.h"

namespace kelvaro::level7 {

using namespace phrases;
using namespace std::chrono_literals;

namespace {

Target socket(int slot) {
    return firstSocket + slot;
}

Flag letterIn(int slot) {
    return firstLetterIn + slot;
}

/// The frame of each slot that shows its letter: the word's second and fifth letters are alike.
constexpr std::array<int, sockets> letterFrames{2, 3, 4, 5, 3};

Condition allLettersIn() {
    return allSet(firstLetterIn, sockets);
}

/// The door's letter slots, wherever the door is seen, and the door open once they are all filled.
Phrase showLetters(const std::string& slotPrefix) {
    return each(sockets, [slotPrefix](int slot) {
        return when(letterIn(slot), {send(numbered(slotPrefix, slot + 1), letterFrames.at(slot))});
    });
}

/// The fifth letter in, whichever it is, the door swings open and the level shows it. A player who has already
/// stepped back to the door has seen it open on the way, and stays free to go through.
Phrase letterDoorCheck(bool advertAtOnce) {
    Script step{when(!showing(firstDoor), {blockerOn, gotoView(firstDoor)})};
    Script now;
    if (advertAtOnce) {
        now.push_back(advert);
    } else {
        step.push_back(advert);
    }
    now.push_back(after(300ms, std::move(step)));
    return when(allLettersIn(), std::move(now));
}

/// What has been opened, placed or taken looks so from every view that sees it: each room is drawn once, and its
/// close-ups see their neighbours. The openings that still play out in a view of their own (the automaton behind its
/// glass, the lock plate, the doorway's snow) are left to it.
Script restoreEverywhere() {
    Script script{
        restore("trees", {{boughLifted, 2}}),
        restore("sandd", {{sandDug, 3}}),
        restore("pencuin", {{beakOpened, 2}}),
        showLetters("firstdoor.z"),
        when(allLettersIn(), {send("firstdoor", 2)}),
        restore("ding", {{bellRung, 4}}),
        restore("boxcupboard", {{tilesSwapped, 2}}),
        restore("giftbox", {{stringCut, 4}, {parcelLidOff, 5}}),
        restore("redbag", {{sackOpened, 4}}),
        when(!showing(automatonSlot), {restore("cupboard1", {{pennyPosted, 6}, {taken(redEnvelope), 7}})}),
        restore("clocker", {{clockSet, 2}}),
        restore("greencup", {{rightTilesLit, 2}}),
        when(!showing(lockPlate) && !showing(doorwaySnow),
             {restore("escapeway", {{loadingDoorUnlocked, 2}, {loadingDoorOpen, 3}})}),
        pictureOfPiece(lettersA, 0),
    };
    for (const Item item : {sandScoop, letterT, tinKey, christmasCard}) {
        script.push_back(pictureOf(item));
    }
    return script;
}

std::vector<View> views() {
    const auto socketWithItsLetter = [](int slot) {
        return when(letterIn(slot), {hideHotspot(socket(slot)), send(numbered("z", slot + 1), letterFrames.at(slot))});
    };
    return {
        {.label = frontHall,
         .parent = "",
         .entry = {zoomTable("hitj", {tree, "s3", fireBucket, "s5", penguin, "s43", firstDoor})},
         .main = true},
        {sortingRoom,
         firstDoor,
         {zoomTable("hit", {bell, tileCupboard, parcel, mailSack, automaton, officeClock, lampCabinet, loadingDoor}),
          when(snowDugThrough, {send("escapeway", 9)})}},
        {tree, frontHall, {}},
        {"s3", frontHall, {pickUp(sandScoop)}},
        {fireBucket, frontHall, {useHotspot(buriedLetter), when(sandDug, {hideHotspot(buriedLetter)})}},
        {"s5", frontHall, {pickUpPiece(lettersA, 0)}},
        {penguin, frontHall, {}},
        {"s43", frontHall, {pickUp(letterT)}},
        {firstDoor, frontHall, {viewHotspot("hita", nameBoard), when(allLettersIn(), {hide("hita")})}},
        {nameBoard,
         firstDoor,
         {each(sockets, [](int slot) { return useHotspot(socket(slot)); }), each(sockets, socketWithItsLetter)}},
        {bell, sortingRoom, {pickUp(tinKey)}},
        {bellShelf, sortingRoom, {pickUp(christmasCard), blockerOff}},
        {tileCupboard, sortingRoom, {viewHotspot("hita1", tileDoor), when(tilesSwapped, {hide("hita1")})}},
        {tileDoor, tileCupboard, {}},
        {parcel, sortingRoom, {useHotspot(parcelString), when(stringCut, {hideHotspot(parcelString)})}},
        {mailSack, sortingRoom, {useHotspot(sackWire), when(sackOpened, {hideHotspot(sackWire)})}},
        {automaton,
         sortingRoom,
         {viewHotspot("hita3", automatonSlot), when(pennyPosted || taken(redEnvelope), {hide("hita3")})}},
        {automatonSlot, automaton, {useHotspot(coinSlot)}},
        {officeClock, sortingRoom, {}},
        {lampCabinet, sortingRoom, {}},
        {loadingDoor,
         sortingRoom,
         {viewHotspot("hita4", lockPlate), when(loadingDoorUnlocked, {hide("hita4")}),
          when(snowDugThrough, {send("escapeway", 9)})}},
        {lockPlate, loadingDoor, {useHotspot(loadingDoorKeyhole)}},
        {doorwaySnow,
         loadingDoor,
         {useHotspot(snowWall), when(snowDugThrough, {hideHotspot(snowWall), send("escapeway", 6)})}},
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
        opens(sandScoop, buriedLetter, sandDug, "sandd", false),
        {tinKey,
         tinKeyhole,
         {},
         {set(tinOpened), blockerOn, send("panel1_mc.bluebox", 2), hide("panel1_mc.hitobj2"), removeItem(tinKey)}},
        opens(scissors, parcelString, stringCut, "giftbox", true),
        opens(pincers, sackWire, sackOpened, "redbag", true),
        opens(goldPenny, coinSlot, pennyPosted, "cupboard1", false),
        opens(doorKey, loadingDoorKeyhole, loadingDoorUnlocked, "escapeway", true),
        opens(snowShovel, snowWall, snowDugThrough, "escapeway", true),
    };
    // The letters, each into the slot that shows it; two slots take the twin letters.
    const auto letterRule = [](Item letter, int slot) {
        return UseRule{letter,
                       socket(slot),
                       {},
                       {set(letterIn(slot)), send(numbered("z", slot + 1), letterFrames.at(slot)),
                        hideHotspot(socket(slot)), letterDoorCheck(slot == 0), removeItem(letter)}};
    };
    const auto twinLetterRule = [](int slot) {
        return UseRule{lettersA.item,
                       socket(slot),
                       lettersA.complete,
                       {set(letterIn(slot)), send(numbered("z", slot + 1), letterFrames.at(slot)),
                        hideHotspot(socket(slot)), letterDoorCheck(false), spendPiece(lettersA)}};
    };
    uses.push_back(letterRule(letterS, 0));
    uses.push_back(twinLetterRule(1));
    uses.push_back(twinLetterRule(4));
    uses.push_back(letterRule(letterN, 2));
    uses.push_back(letterRule(letterT, 3));
    return uses;
}

std::vector<Panel> panels() {
    const auto iconAt = [](Item item, int frameShown) { return onIcon(item, {frame(frameShown)}); };
    return {
        {blueTin, "panel1_mc", "close1", {when(tinOpened, {iconAt(blueTin, 6)})}, {}, taken(scissors)},
        {christmasCard, "panel2_mc", "close2", {when(swapClueSeen, {iconAt(christmasCard, 2)})}},
        {redEnvelope, "panel3_mc", "close3", {when(sealBroken, {iconAt(redEnvelope, 3)})}, {}, taken(clockCard)},
        {clockCard, "panel4_mc", "close4", {when(clockClueSeen, {iconAt(clockCard, 2)})}},
        {punchedCard, "panel5_mc", "close5", {when(tilesClueSeen, {iconAt(punchedCard, 2)})}},
    };
}

} // namespace

LevelRules rules() {
    return {
        .family = familyF3,
        .strip = stripD,
        .itemCount = 16,
        .views = views(),
        .restore = restoreEverywhere(),
        .uses = uses(),
        .panels = panels(),
        .hooks = {{clockSpent, {removalRule({"fr1"}, clockSet, {clockCard})}},
                  {rightTilesSpent, {removalRule({"fr2"}, rightTilesLit, {punchedCard})}},
                  {swapSpent, {removalRule({"fr3"}, tilesSwapped, {christmasCard})}}},
        .clips = clips(),
        .findPuzzle = findAmong(puzzles()),
    };
}

} // namespace kelvaro::level7
