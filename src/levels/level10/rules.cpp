// Level 10: its views, restore, uses and panels, and its family and strip.

#include "levels/level10/cast.h"
#include "puzzles/puzzles.h"
#include "scene/phrases.h"

namespace kelvaro::level10 {

using namespace phrases;
using namespace std::chrono_literals;

namespace {

/// An item fits a target only in the target's own view, while the target still shows that frame.
Condition ready(std::string_view view, const std::string& target, int frameShown, Flag done) {
    return showing(view) && atFrame(target, frameShown) && !done;
}

/// Props that look the same from every view that shows them, each at the frame of its last step.
Script restoreRoom() {
    return {
        restore("s_mc", {{medicineChestOpen, 2}}),
        hideIf(medicineChestOpen, "s1_mc"),
        restore("tab_mc", {{punchBowlLifted, 2}}),
        restore("panch_mc", {{punchBowlLifted, 2}}),
        restore("cap_mc", {{capOff, 2}}),
        restore("ss", {{shoppingBagOpen, 2}}),
        restore("shopa_mc", {{shoppingBagOpen, 2}}),
        restore("pot_mc", {{potLidOff, 2}}),
        restore("gif_mc", {{giftBagOpen, 2}}),
        hideIf(giftBagOpen, "gg_mc"),
        restore("bas_mc", {{basketOpen, 2}}),
        restore("yac_mc", {{jackSprung, 6}}),
        restore("firebox_mc", {{logsLaid, 2}}),
        restore("fpot_mc", {{bulbPlanted, 4}}),
        restore("pclose_mc", {{caseUnlatched, 3}}),
        restore("ctree_mc", {{drawerGate, 5}}),
        restore("lbox_mc", {{littleBoxOpen, 4}}),
        restore("shape.bok_mc", {{bookRead, 8}}),
        restore("fdoor_mc", {{doorUnlocked, 4}}),
    };
}

/// A prop that a tap opens, with no item: it stays open, and a second tap changes nothing new.
Phrase opensOnATap(const std::string& prop, Flag opened) {
    return tap(prop, {set(opened), send(prop, 2)});
}

/// The hotspots with this prefix, numbered from the first, lead to these views.
Phrase hotspotsFrom(int first, const std::vector<std::string_view>& views) {
    return each(static_cast<int>(views.size()),
                [&](int i) { return viewHotspot(numbered("hit", first + i), views.at(i)); });
}

Script hallEntry() {
    return {
        zoomTable("hit", {balloonClose, socketBox, doorClose, starBox, tileCabinet, book, flowerpotClose, windowSill,
                          shoppingBag, punchBowl, potClose, drawer, littleBox, capClose}),
        viewButton("zhit", candleClose),
        depictionOf(boxCard),
        depictionOf(giftCard),
        tap("s1_mc", {set(medicineChestOpen), hide("s1_mc"), send("s_mc", 2)}),
        restore("balon_mc", {{balloonPumped, 6}}),
    };
}

Script firesideEntry() {
    return {
        hotspotsFrom(15, {starClue, armchair, basket, jackClose, cupboard, giftClose, fireClose, cupboard, sideTable,
                          treeClose, giftBag}),
        pickUp(teddyBear),
        depictionOf(airPump),
        depictionOf(redBox),
        restore("gbot_mc", {{bottleOpen, 2}}),
    };
}

std::vector<View> views() {
    return {
        {.label = hall, .parent = "", .entry = hallEntry(), .main = true, .flip = Flip{"next_btn", fireside}},
        {.label = fireside, .parent = "", .entry = firesideEntry(), .main = true, .flip = Flip{"prev_btn", hall}},
        {drawer, hall, {}},
        {book, hall, {set(bigLockClueSeen)}},
        {flowerpotClose, hall, {useHotspot(flowerpot)}},
        {cupboard,
         fireside,
         {useHotspot(cupboardCase), useHotspot(bottle, Gesture::Press), restore("gbot_mc", {{bottleOpen, 4}})}},
        {potClose, hall, {pickUp(giftCard), opensOnATap("pot_mc", potLidOff)}},
        {socketBox, hall, {hideIf(balloonPumped, "bb_mc")}},
        {giftBag, fireside, {tap("gg_mc", {set(giftBagOpen), hide("gg_mc"), send("gif_mc", 2)})}},
        {treeClose, fireside, {useHotspot(christmasTree)}},
        {starBox, hall, {}},
        {littleBox, hall, {onChild("lbox_mc", {useHotspot(littleBoxLock)})}},
        {tileCabinet, hall, {}},
        {starClue, fireside, {set(starLockClueSeen)}},
        {armchair, fireside, {pickUp(airPump)}},
        {jackClose, fireside, {useHotspot(jackInTheBox)}},
        {basket, fireside, {opensOnATap("bas_mc", basketOpen)}},
        {shoppingBag, hall, {opensOnATap("shopa_mc", shoppingBagOpen)}},
        {sideTable, fireside, {pickUp(redBox)}},
        {giftClose, fireside, {}},
        {balloonClose, hall, {useHotspot(balloon, Gesture::Press), restore("balon_mc", {{balloonPumped, 7}})}},
        {fireClose, fireside, {useHotspot(fireplace, Gesture::Press)}},
        {windowSill, hall, {pickUp(boxCard)}},
        {doorClose, hall, {useHotspot(frontDoor)}},
        {punchBowl, hall, {opensOnATap("panch_mc", punchBowlLifted)}},
        {capClose, hall, {opensOnATap("cap_mc", capOff)}},
        // The balloon's animation may still hold the blocker up, and an open panel must keep it.
        {landing, hall, {pickUp(thirdBearEye), blockerOff}},
        {candleClose, hall, {onChild("lbox_mc", {useHotspot(candlestick)}), blockerOff}},
    };
}

/// Three things, each into its own place in a holder; the last to go in completes them a moment later.
struct Combination {
    std::array<Item, 3> items;
    const Three& places;
    Condition gate;
    Flag firstIn;
    std::string holder;
    Phrase completed;
    std::optional<int> advertWith{}; ///< The one of the three whose use asks for an advert.
};

void addUses(std::vector<UseRule>& uses, const Combination& combination) {
    for (int i = 0; i < 3; ++i) {
        const Item item = combination.items.at(i);
        const Target place = combination.places.at(i);
        Script effects{set(combination.firstIn + i), removeItem(item), after(100ms, {combination.completed}),
                       send(combination.holder + '.' + std::string(place.name), 2)};
        if (combination.advertWith == i) {
            effects.push_back(advert);
        }
        uses.push_back({item, place, combination.gate && !(combination.firstIn + i), std::move(effects)});
    }
}

std::vector<UseRule> uses() {
    const Phrase matchesSpent = after(100ms, {when(candleLit && numberClueSeen, {removeItem(matches)})});
    std::vector<UseRule> uses{
        {flowerBulb,
         flowerpot,
         ready(flowerpotClose, "fpot_mc", 1, bulbPlanted),
         {set(bulbPlanted), removeItem(flowerBulb), send("fpot_mc", 2)}},
        {latchKey,
         cupboardCase,
         ready(cupboard, "pclose_mc", 1, caseUnlatched),
         {set(caseUnlatched), removeItem(latchKey), send("pclose_mc", 2)}},
        {bottleKey,
         bottle,
         ready(cupboard, "gbot_mc", 1, bottleOpen),
         {set(bottleOpen), removeItem(bottleKey), send("gbot_mc", 2)}},
        {treeStar,
         christmasTree,
         ready(treeClose, "ctree_mc", 1, drawerGate),
         {set(drawerGate), removeItem(treeStar), send("ctree_mc", 2), advert}},
        {boxKey,
         littleBoxLock,
         ready(littleBox, "lbox_mc.lbox1_mc", 1, littleBoxOpen),
         {set(littleBoxOpen), removeItem(boxKey), send("lbox_mc", 2)}},
        {starCharm,
         jackInTheBox,
         ready(jackClose, "yac_mc", 1, jackSprung),
         {set(jackSprung), removeItem(starCharm), send("yac_mc", 2)}},
        // The balloon rises, and takes the player up with it.
        {airPump,
         balloon,
         ready(balloonClose, "balon_mc", 1, balloonPumped),
         {set(balloonPumped), removeItem(airPump), after(1500ms, {gotoView(landing)}), send("balon_mc", 2), advert}},
        // The fire is laid, kindled and lit; the matches light the candle too, and go once both are lit.
        {logs,
         fireplace,
         ready(fireClose, "firebox_mc", 1, logsLaid),
         {set(logsLaid), removeItem(logs), send("firebox_mc", 2)}},
        {kindling,
         fireplace,
         ready(fireClose, "firebox_mc", 2, kindlingLaid),
         {set(kindlingLaid), removeItem(kindling), send("firebox_mc", 3)}},
        {matches,
         fireplace,
         ready(fireClose, "firebox_mc", 6, numberClueSeen),
         {set(numberClueSeen), matchesSpent, send("firebox_mc", 7)}},
        {candle,
         candlestick,
         ready(candleClose, "lbox_mc.cand_mc", 1, candleSet),
         {set(candleSet), removeItem(candle), send("lbox_mc.cand_mc", 2)}},
        {matches,
         candlestick,
         ready(candleClose, "lbox_mc.cand_mc", 2, candleLit),
         {set(candleLit), matchesSpent, send("lbox_mc.cand_mc", 3)}},
        {doorKey,
         frontDoor,
         ready(doorClose, "fdoor_mc", 1, doorUnlocked),
         {set(doorUnlocked), hideBackButton, removeItem(doorKey), send("fdoor_mc", 2), advert}},
        {sackKnife,
         sackTie,
         atFrame("pan4_mc.sack_mc", 1) && !sackCut,
         {set(sackCut), removeItem(sackKnife), send("pan4_mc.sack_mc", 2), advert}},
    };
    addUses(uses, {.items = {firstPlug, secondPlug, thirdPlug},
                   .places = sockets,
                   .gate = showing(socketBox),
                   .firstIn = firstPlugIn,
                   .holder = "tbox_mc",
                   .completed = once(socketsLit, allSet(firstPlugIn, 3), {send("tbox_mc", 2), advert})});
    // The gift's card shows what goes where; once the gift is whole, the card is no longer needed.
    addUses(uses, {.items = {giftDoll, giftRibbon, giftBell},
                   .places = giftSlots,
                   .gate = giftCardRead && showing(giftClose),
                   .firstIn = firstGiftSlotFilled,
                   .holder = "pgift_mc",
                   .completed = once(giftComplete, allSet(firstGiftSlotFilled, 3),
                                     {after(100ms, {removeItem(giftCard)}), send("pgift_mc.pgift2_mc", 2), advert}),
                   .advertWith = 2});
    // The same for the red box's card and the box's three locks.
    addUses(uses, {.items = {firstLockKey, secondLockKey, thirdLockKey},
                   .places = boxLocks,
                   .gate = boxCardRead,
                   .firstIn = firstBoxLockOpen,
                   .holder = "pan1_mc.rbox_mc",
                   .completed = once(redBoxOpen, allSet(firstBoxLockOpen, 3),
                                     {after(100ms, {removeItem(boxCard)}), send("pan1_mc.rbox_mc", 2), advert}),
                   .advertWith = 0});
    addUses(uses, {.items = {firstBearEye, secondBearEye, thirdBearEye},
                   .places = bearSlots,
                   .gate = {},
                   .firstIn = firstEyeIn,
                   .holder = "pan2_mc.tbear_mc",
                   .completed = once(bearOpen, allSet(firstEyeIn, 3), {send("pan2_mc.tbear_mc", 2), advert})});
    return uses;
}

/// Only the first row whose condition holds.
Phrase firstOf(const std::vector<std::pair<Condition, Script>>& rows) {
    Script otherwise;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        otherwise = {when(row->first, row->second, otherwise)};
    }
    return otherwise.front();
}

/// Shows a step on the icon of a container, as its panel closes.
Script onTheIcon(Item container, Script step) {
    return {onIcon(container, std::move(step))};
}

std::vector<Panel> panels() {
    // The box's and the bear's icons show one step as their panel closes: the first of the three that is in, or that
    // it is open.
    const Phrase boxShown = firstOf({
        {firstBoxLockOpen && !redBoxOpen, onTheIcon(redBox, {send("jj1", 2)})},
        {(firstBoxLockOpen + 1) && !redBoxOpen, onTheIcon(redBox, {send("jj2", 2)})},
        {(firstBoxLockOpen + 2) && !redBoxOpen, onTheIcon(redBox, {send("jj3", 2)})},
        {redBoxOpen, onTheIcon(redBox, {frame(2)})},
    });
    const Phrase bearShown = firstOf({
        {firstEyeIn && !(firstEyeIn + 1) && !bearOpen, onTheIcon(teddyBear, {send("e1", 2)})},
        {(firstEyeIn + 1) && !bearOpen, onTheIcon(teddyBear, {send("e2", 2)})},
        {(firstEyeIn + 2) && !bearOpen, onTheIcon(teddyBear, {send("e3", 2)})},
        {bearOpen, onTheIcon(teddyBear, {frame(2)})},
    });
    return {
        {.item = giftCard,
         .clip = "pan_mc",
         .closeButton = "close_mc",
         .onClose = onTheIcon(giftCard, {frame(2)}),
         .onOpen = {set(giftCardRead)}},
        {.item = redBox,
         .clip = "pan1_mc",
         .closeButton = "close1_mc",
         .onClose = {boxShown},
         .leavesWhen = redBoxOpen && taken(giftBell)},
        {.item = teddyBear,
         .clip = "pan2_mc",
         .closeButton = "close2_mc",
         .onClose = {bearShown},
         .leavesWhen = bearOpen && taken(candle)},
        {.item = boxCard,
         .clip = "pan3_mc",
         .closeButton = "close3_mc",
         .onClose = onTheIcon(boxCard, {frame(2)}),
         .onOpen = {set(boxCardRead)}},
        {.item = sack,
         .clip = "pan4_mc",
         .closeButton = "close4_mc",
         .onClose = {when(sackCut, onTheIcon(sack, {frame(3)}))},
         .leavesWhen = sackCut && taken(logs)},
    };
}

} // namespace

LevelRules rules() {
    StripVariant strip = stripD;
    strip.strip = "invantory";
    return {
        .family = familyF4,
        .strip = strip,
        .itemCount = 30,
        .views = views(),
        .restore = restoreRoom(),
        .uses = uses(),
        .panels = panels(),
        .startRule = {once(levelStarted, {}, {blockerOff})},
        .clips = clips(),
        .findPuzzle = findAmong(puzzles()),
    };
}

} // namespace kelvaro::level10
