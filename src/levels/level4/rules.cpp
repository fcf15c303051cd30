// The winter garden: its views, restore, uses and panels, and its family and strip.

#include "levels/level4/cast.h"
#include "puzzles/puzzles.h"
#include "scene/phrases.h"

namespace kelvaro::level4 {

using namespace phrases;

namespace {

// The drift, parcel, stove and snowman of clips.cpp are separate names in that file's own unnamed
// namespace or function, so they do not clash with these.
constexpr const char* drift = "place1";
constexpr const char* parcel = "place2";
constexpr const char* pane = "place3";
constexpr const char* stove = "place4";
constexpr const char* snowman = "toy";

/// The snowman's frame while he waits for his first part; each part moves him on by one.
constexpr int barePlinth = 2;

// Indexes count from 0 but the clips from 1, so index 0 gives "candle.c1" and index 5 "candle.c6".
std::string wick(int index) {
    return numbered("candle.c", index + 1);
}

// Each lock has its cupboard as its parent, not the main view, so backing out of "zoom13" leads to
// the lodge cupboard. The same cupboard is where solving the lock goes.
std::vector<View> views() {
    // The back button goes before the level is scored and left, so leaveLevel comes last. The
    // views below run this only once doorUnlocked is set.
    const Script escape{hide("zss5"), hideBackButton, send("fdoor", 3), scoreEscape, leaveLevel};
    return {
        {.label = "bg1",
         .parent = "",
         .entry = {zoomTable("hit", {"zoom1", "zoom2", "zoom21", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "zoom10",
                                     "zoom12", "zoom14", "zoom15", "zoom17", "zoom19", "zoom21", "zoom24"}),
                   pickUp(shovel)},
         .main = true},
        {"zoom1", "bg1", {}}, // The stag
        {"zoom2", "bg1", {pickUp(duster)}},
        {"zoom4", "bg1", {}}, // The cake
        {"zoom5", "bg1", {pickUp(moonBiscuit), pickUp(firBiscuit)}},
        {"zoom6", "bg1", {pickUp(heartBiscuit)}},
        {"zoom7", "bg1", {pickUp(headBall)}},
        {"zoom8", "bg1", {}},  // The parcel
        {"zoom10", "bg1", {}}, // The frosted pane
        {lodge, "zoom10", {}}, // The lodge beyond it
        {"zoom14", "bg1", {}}, // The candles
        {"zoom19", "bg1", {}}, // The stove
        {"zoom21", "bg1", {}}, // The snowman

        // Each cupboard, and its lock
        {lodgeCupboard, "bg1", {lockButton("zss2", "zoom13", lodgeCupboardOpen)}},
        {"zoom13", lodgeCupboard, {}},
        {candleCupboard, "bg1", {lockButton("zss3", "zoom16", candleCupboardOpen)}},
        {"zoom16", candleCupboard, {}},
        {biscuitCupboard, "bg1", {lockButton("zss4", "zoom18", biscuitCupboardOpen)}},
        {"zoom18", biscuitCupboard, {}},

        // The door
        {"zoom24", "bg1", {viewButton("zss5", "zoom23"), when(doorUnlocked, escape)}},
        {"zoom23", "zoom24", {}},
    };
}

// The room is rebuilt from flags alone, by sending clips to the frame where a finished step came
// to rest instead of replaying it. Within each restore list the steps run from earliest to latest,
// and a later flag does not cancel an earlier one: after the second dig both dugOnce and dugTwice
// are set.
Script restoreRoom() {
    // Frame 3 is where a newly lit wick ends after its step from frame 2. Its hotspot must be
    // hidden as well, since frame 1 of the candles puts out all six.
    const auto restoreWick = [](int i) {
        return when(firstWickLit + i, {onChild("candle", {hideHotspot(firstWick + i)}), send(wick(i), 3)});
    };
    // Each flag leads to the frame after its part: part 0, "use14", goes to frame 3, and part 9,
    // "use23", to frame 12. The three taps are restored after the parts, so that their higher
    // frames come last.
    const auto restorePart = [](int i) { return restore(snowman, {{firstPartOn + i, barePlinth + i + 1}}); };
    return {
        pictureOf(shovel),
        pictureOf(duster),
        pictureOf(moonBiscuit),
        pictureOf(firBiscuit),
        pictureOf(heartBiscuit),
        showOrder(biscuitOrder, "sill.p", 2),
        pictureOf(headBall),
        when(lodgeCupboardOpen, {send("cu1", 2), send("puz", 2), send("puzz", 2)}),
        when(candleCupboardOpen, {send("cu2", 2), send("puz2", 2), send("puzz2", 2)}),
        when(biscuitCupboardOpen, {send("cu3", 2), send("puz3", 2), send("puzz3", 2)}),
        when(showing("zoom2"), {restore(drift, {{dugOnce, 10}, {dugTwice, 58}})},
             {restore(drift, {{dugOnce, 11}, {dugTwice, 22}})}),
        restore("cake", {{cakeCut, 7}}),
        restore(parcel, {{ribbonCut, 2}, {outerLidOff, 4}, {middleLidOff, 6}, {innerLidOff, 8}}),
        restore(pane, {{paneClear, 8}}),
        each(wickCount, restoreWick),
        restore("candle", {{allSet(firstWickLit, wickCount), 4}}),
        restore(stove, {{stoveLaid, 2}, {stoveBurnt, 5}}),
        each(snowmanPartCount, restorePart),
        restore(snowman, {{snowmanAwake, 13}, {hatTipped, 14}, {keyHeldOut, 15}}),
    };
}

// The flag is set before allSet is tested, so the sixth wick counts itself, in whatever order the
// wicks are lit. The lighter is not removed here, because the other wicks need it too.
UseRule lightWick(int index) {
    // The test for digitsShown runs after the 600ms, not when the wick is lit, so candles that
    // have meanwhile reached frame 4 are not sent back to frame 2.
    const Phrase bringOutDigits = after(600ms, {onChild("candle", {when(!digitsShown, {frame(2)}), advert})});
    return {lighter,
            firstWick + index,
            {},
            {onChild("candle", {hideHotspot(firstWick + index)}), set(firstWickLit + index), send(wick(index), 2),
             when(allSet(firstWickLit, wickCount), {bringOutDigits})}};
}

std::vector<UseRule> uses() {
    // Each row gives item, target, gate and effects. An item that will be needed again has only
    // its icon hidden: the shovel returns on the drift's frame 9, and the duster through backRule
    // if the pane is left before it is clear. Items that are finished with are removed outright.
    std::vector<UseRule> uses{
        {shovel, wholeDrift, taken(duster), {hideIcon(shovel), set(dugOnce), send(drift, 2)}},
        {shovel, halfDrift, {}, {removeItem(shovel), set(dugTwice), play(drift, 12)}},
        {cakeKnife, cake, {}, {removeItem(cakeKnife), set(cakeCut), send("cake", 2)}},
        {scissors, ribbon, {}, {removeItem(scissors), set(ribbonCut), send(parcel, 2), advert}},
        {duster, frostedPane, {}, {hideIcon(duster), set(dusterOnPane), send(pane, 2)}},
        {firewood, emptyStove, {}, {removeItem(firewood), set(stoveLaid), send(stove, 2)}},
        {lighter, laidStove, {}, {removeItem(lighter), set(stoveBurnt), send(stove, 3)}},
        {doorKey, doorLock, {}, {removeItem(doorKey), set(doorUnlocked), send("fdoor", 2)}},
    };
    for (int i = 0; i < wickCount; ++i) {
        uses.push_back(lightWick(i));
    }

    // The order of the nextPart calls is the order of building, for this counter gives each part
    // its target, flag and frame. Moving a call renumbers the parts after it, and so changes what
    // their flags mean.
    int part = 0;
    const auto nextPart = [&](Item item, Script effects, const Condition& gate = {}) {
        // These effects must be built before part++ in the next statement. For the head ball, the
        // third call, part is 2: it sets "use16", sends the snowman to frame 5 and answers to
        // target 16.
        effects.insert(effects.end(), {set(firstPartOn + part), send(snowman, barePlinth + part + 1)});
        uses.push_back({item, firstSnowmanPart + part++, gate, effects});
    };
    // Only the first part needs the plan as a gate. Each later hotspot lies on a frame that is
    // reached by placing the part before it.
    nextPart(bigBall, {removeItem(bigBall)}, taken(plan));
    nextPart(middleBall, {removeItem(middleBall)});
    nextPart(headBall, {removeItem(headBall)});
    nextPart(coal, {removeItem(coal)});
    nextPart(carrot, {removeItem(carrot)});
    // One item serves three parts: the first two uses only move its icon to frames 2 and 3, and
    // the third removes it.
    nextPart(buttons, {onIcon(buttons, {frame(2)})});
    nextPart(buttons, {onIcon(buttons, {frame(3)})});
    nextPart(buttons, {removeItem(buttons)});
    nextPart(scarf, {removeItem(scarf)});
    // This tenth call brings part up to snowmanPartCount. The plan goes with the hat because no
    // later rule asks for it.
    nextPart(hat, {removeItem(hat), removeItem(plan), advert});
    return uses;
}

// Taking an item often has to move a clip that still shows it, or use up the item it came from, as
// the stocking goes once the cracker is taken. Each rule has its own "fr" flag, and "fr6" and
// "fr9" belong to the removal rules in rules(), so a new rule needs an unused number.
Script pickUpRules() {
    return {
        once({"fr7"}, taken(bigBall), {send(drift, 11)}),
        once({"fr5"}, taken(plan), {hide("toy.sh1")}),
        once({"fr8"}, taken(plan) && taken(cakeKnife), {send(snowman, barePlinth)}),
        once({"fr3"}, taken(scarf), {hide("head.sh15")}),
        once({"fr4"}, taken(hat), {hide("head.sh16")}),
        once({"fr1"}, taken(cracker), {removeItem(stocking)}),
        once({"fr2"}, taken(lighter), {removeItem(cracker)}),
    };
}

} // namespace

LevelRules rules() {
    // The frames match those of the examined cracker in clips.cpp: untied is 2 and pulled is 3. On
    // frame 3 the icon offers the lighter too, so progress made in the panel carries over to it.
    const Phrase showCracker = onIcon(cracker, {restore("obj3", {{crackerUntied, 2}, {crackerPulled, 3}})});
    return {
        .family = familyF1,
        .strip = stripB,
        .itemCount = 21,
        .views = views(),
        .restore = restoreRoom(),
        .uses = uses(),
        .panels = {{plan, "panel1_mc", "close1_mc"},
                   {stocking, "panel2_mc", "close2_mc"},
                   {cracker, "panel3_mc", "close3_mc", {showCracker}}},
        .pickUpRules = pickUpRules(),
        .backRule = {when(dusterOnPane && !paneClear, {showIcon(duster)})},
        .hooks = {{biscuitsSpent, {removalRule({"fr6"}, biscuitCupboardOpen, {moonBiscuit, firBiscuit, heartBiscuit})}},
                  {dusterSpent, {removalRule({"fr9"}, paneClear, {duster})}}},
        // Each biscuit's icon shows the rank of its symbol.
        .orderSets = {{biscuitOrder,
                       {{moonBiscuit, 2, "txt1"}, {firBiscuit, 3, "txt2"}, {heartBiscuit, 1, "txt3"}},
                       biscuitRankedFrame}},
        .clips = clips(),
        .findPuzzle = findAmong(puzzles()),
    };
}

} // namespace kelvaro::level4
