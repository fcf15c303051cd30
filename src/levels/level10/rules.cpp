#include "levels/level10/cast.h"
#include "puzzles/puzzles.h"
#include "scene/phrases.h"

namespace kelvaro::level10 {

using namespace phrases;
using namespace std::chrono_literals;

namespace {

/// What each of the three-part targets takes, in the order of its numbers.
constexpr std::array plugs{firstPlug, secondPlug, thirdPlug};
constexpr std::array giftThings{giftDoll, giftRibbon, giftBell};
constexpr std::array lockKeys{firstLockKey, secondLockKey, thirdLockKey};
constexpr std::array bearEyes{firstBearEye, secondBearEye, thirdBearEye};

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

/// One of three things goes into its own place; the last to go in completes them, a moment later.
template <std::size_t N>
void addThree(std::vector<UseRule>& uses, const std::array<Item, N>& items, const Three& targets, const Condition& gate,
              Flag firstIn, const std::string& holder, const Phrase& completion, int advertWith = -1) {
    for (int i = 0; i < 3; ++i) {
        Script effects{set(firstIn + i), removeItem(items.at(i)), after(100ms, {completion}),
                       send(holder + '.' + std::string(targets.at(i).name), 2)};
        if (i == advertWith) {
            effects.push_back(advert);
        }
        uses.push_back({items.at(i), targets.at(i), gate && !(firstIn + i), std::move(effects)});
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
    addThree(uses, plugs, sockets, showing(socketBox), firstPlugIn, "tbox_mc",
             once(socketsLit, allSet(firstPlugIn, 3), {send("tbox_mc", 2), advert}));
    addThree(uses, giftThings, giftSlots, giftCardRead && showing(giftClose), firstGiftSlotFilled, "pgift_mc",
             once(giftComplete, allSet(firstGiftSlotFilled, 3),
                  {after(100ms, {removeItem(giftCard)}), send("pgift_mc.pgift2_mc", 2), advert}),
             2);
    addThree(uses, lockKeys, boxLocks, boxCardRead, firstBoxLockOpen, "pan1_mc.rbox_mc",
             once(redBoxOpen, allSet(firstBoxLockOpen, 3),
                  {after(100ms, {removeItem(boxCard)}), send("pan1_mc.rbox_mc", 2), advert}),
             0);
    addThree(uses, bearEyes, bearSlots, {}, firstEyeIn, "pan2_mc.tbear_mc",
             once(bearOpen, allSet(firstEyeIn, 3), {send("pan2_mc.tbear_mc", 2), advert}));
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
