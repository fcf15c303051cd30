// The bell-ringer's loft: its views, restore, uses and panels, and its family and strip.

#include "levels/level5/cast.h"
#include "puzzles/puzzles.h"
#include "scene/phrases.h"

namespace kelvaro::level5 {

using namespace phrases;

namespace {

// Builds the tables that drive one level and hands them over through rules(); the helpers return
// names and data and play nothing themselves. Progress lives in flags: a use rule sets a flag and
// moves a clip, while restoreRoom(), the view entries and the panels read such flags to put clips
// back where the player left them. A changed step therefore needs its use rule and its restore
// kept in agreement. Bells, figures, glasses and wrappings are reached by adding an index to a
// first item, target or flag, so each of those runs must keep one common order.
constexpr const char* lantern = "place1";
constexpr const char* chest = "place2";
constexpr const char* jack = "place5";
constexpr const char* crib = "place6";
constexpr const char* embroidery = "panel5_mc.cloth";

// Indexes count from 0 in the rules and from 1 in the drawing, so bell(0) is place4.bell1.
std::string bell(int index) {
    return numbered("place4.bell", index + 1);
}

std::string niche(int index) {
    return numbered("place6.sh", index + 1);
}

std::string glass(int index) {
    return numbered("panel6_mc.glass.q", index + 1);
}

std::vector<View> views() {
    // Leaving the level hangs on the entry of zoom21 and on beamSawn. The saw's use rule sets that
    // flag and plays the wood, but does not itself leave.
    const Script escape{send("fdoor", 3), hide("zss6"), hideBackButton, scoreEscape, leaveLevel};
    // A lock's view hangs from its cupboard, not from the room, as zoom6 does from stitchCupboard.
    // The main view's table lists zoom16 twice, as its twelfth and its last entry, so two entries
    // lead to the same view.
    return {
        {.label = "bg1",
         .parent = "",
         .entry = {zoomTable("hit", {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom7", "zoom8", "zoom10", "zoom12",
                                     "zoom13", "zoom14", "zoom16", "zoom18", "zoom19", "zoom21", "zoom16"})},
         .main = true},
        {"zoom1", "bg1", {}}, // The wall cabinet
        {"zoom2", "bg1", {pickUp(hoop)}},
        {"zoom3", "bg1", {pickUp(greenThread)}},
        {"zoom4", "bg1", {pickUp(redThread)}},
        {"zoom7", "bg1", {}},   // The candle
        {"zoom8", "bg1", {}},   // The magic lantern
        {"zoom9", "zoom8", {}}, // Its picture
        {"zoom12", "bg1", {}},  // The chest
        {"zoom13", "bg1", {}},  // The bell yoke
        {"zoom18", "bg1", {}},  // The jack-in-the-box
        {"zoom19", "bg1", {}},  // The crib

        // Each cupboard, and its lock
        {stitchCupboard, "bg1", {lockButton("zss1", "zoom6", stitchCupboardOpen)}},
        {"zoom6", stitchCupboard, {}},
        {lanternCupboard, "bg1", {lockButton("zss3", "zoom11", lanternCupboardOpen)}},
        {"zoom11", lanternCupboard, {}},
        {bellCupboard, "bg1", {lockButton("zss4", "zoom15", bellCupboardOpen)}},
        {"zoom15", bellCupboard, {}},
        {glassCupboard, "bg1", {lockButton("zss5", "zoom17", glassCupboardOpen), pickUpPieces(teaLights)}},
        {"zoom17", glassCupboard, {}},

        // The door
        {"zoom21", "bg1", {viewButton("zss6", "zoom20"), when(beamSawn, escape)}},
        {"zoom20", "zoom21", {}},
    };
}

// Puts the room's clips on their resting frames from the flags alone. These are often not the
// frames the use rules send to: the key sends the chest to 2 and the lantern plays from 2, while a
// restore goes straight to 4 and 22 without the movement between.
Script restoreRoom() {
    // The picture's number is taken from the flag, not from i, so the clips follow the numbering
    // of the tea lights' flags, wherever that begins.
    const auto pictureOfTeaLight = [](int i) {
        const Flag found = teaLights.firstPiece + i;
        return hideIf(found, numbered("thingg", found.number));
    };
    return {
        when(lanternCupboardOpen, {send("cu1", 2), send("puz1", 2), send("puzz1", 2)}),
        when(bellCupboardOpen, {send("cu2", 2), send("puzz2", 2)}),
        when(glassCupboardOpen, {send("cu3", 2), send("puz31", 2), send("puz3", 2), send("puzz3", 2)}),
        when(stitchCupboardOpen, {send("cu5", 2), send("puz5", 2), send("puzz5", 2)}),
        restore("cup", {{cabinetOpen, 2}}),
        pictureOf(hoop),
        pictureOf(greenThread),
        pictureOf(redThread),
        each(teaLights.count, pictureOfTeaLight),
        restore("candle", {{candleBurning, 4}}),
        restore(lantern, {{lanternLit, 22}}),
        restore(chest, {{chestOpen, 4}}),
        each(bellCount,
             [](int i) {
                 return restore(bell(i), {{firstBellHung + i, 2}});
             }),
        restore(jack, {{jackSprung, 7}}),
        each(figureCount,
             [](int i) {
                 return restore(niche(i), {{firstFigurePlaced + i, 2}});
             }),
        restore(crib, {{allSet(firstFigurePlaced, figureCount), 2}}),
    };
}

// Makes the rule for one figure and its own niche. The figure's flag is set before the check for
// completeness, so the last figure placed counts itself and whenComplete runs whichever figure
// that is.
UseRule placeFigure(Item figure, const Script& whenComplete) {
    // The item ids must run on from the angel's in the order of the niches and flags: the angel
    // gives 0 and place6.sh1, and the next id gives 1 and place6.sh2.
    const int index = idOf(figure) - idOf(angel);
    return {figure,
            firstNiche + index,
            {},
            {removeItem(figure), set(firstFigurePlaced + index), send(niche(index), 2),
             when(allSet(firstFigurePlaced, figureCount), whenComplete)}};
}

std::vector<UseRule> uses() {
    // The lit candle serves the lantern and every glass, in any order, so it may go only when the
    // last flame burns. Both kinds of lighting rule test this after setting their own flag.
    const Condition everythingLit = lanternLit && allSet(firstGlassLit, glasses.count);
    const Phrase openCrib = send(crib, 2);
    // The cloth takes four steps in a fixed order, held by the conditions: red thread, needle,
    // green thread, needle. The needle has two rules on the same target; redStitched closes the
    // first and greenThreaded opens the second, and only the second removes the needle.
    std::vector<UseRule> uses{
        {matches, coldCandle, {}, {removeItem(matches), set(candleBurning), send("candle", 2)}},
        {litCandle,
         lanternWick,
         {},
         {set(lanternLit), play(lantern, 2), hideIcon(litCandle), when(everythingLit, {removeItem(litCandle)})}},
        {chestKey, chestLock, {}, {removeItem(chestKey), set(chestOpen), send(chest, 2)}},
        {crank, crankSocket, {}, {removeItem(crank), set(jackSprung), send(jack, 2)}},
        placeFigure(angel, {after(300ms, {openCrib}), advert}),
        placeFigure(shepherd, {after(300ms, {openCrib, advert})}),
        placeFigure(lamb, {after(300ms, {openCrib, advert})}),
        {saw, beam, {}, {removeItem(saw), set(beamSawn), play("fdoor.wood", 2), advert}},

        {redThread, cloth, {}, {removeItem(redThread), set(redThreaded), send(embroidery, 2)}},
        {needle,
         cloth,
         redThreaded && !redStitched,
         {show(stitchingBlocker), hideIcon(needle), set(redStitched), play(embroidery, 3)}},
        {greenThread, cloth, redStitched, {removeItem(greenThread), set(greenThreaded), send(embroidery, 58)}},
        {needle,
         cloth,
         greenThreaded,
         {show(stitchingBlocker), removeItem(needle), set(greenStitched), play(embroidery, 59)}},
    };
    // Each bell fits just the hook with its own index, and its flag and clip share that index, so
    // the four runs must stay in step.
    for (int i = 0; i < bellCount; ++i) {
        uses.push_back(
            {firstBell + i, firstHook + i, {}, {removeItem(firstBell + i), set(firstBellHung + i), send(bell(i), 2)}});
    }
    for (int i = 0; i < glasses.count; ++i) {
        // Filling hides the glass's own hotspot inside the panel, so the same glass cannot take a
        // second tea light there.
        Script fill{spendPiece(teaLights), set(firstGlassFilled + i),
                    onChild("panel6_mc", {hideHotspot(firstGlass + i)}), send(glass(i), 2)};
        // The advert goes with the glass that has the highest index, whatever order the glasses
        // are filled in.
        if (i == glasses.count - 1) {
            fill.push_back(advert);
        }
        // No glass can be filled until the whole set of tea lights is found, since the rule waits
        // for teaLights.complete.
        uses.push_back({teaLights.item, firstGlass + i, teaLights.complete, fill});
        // Lighting has a target of its own, apart from the one used for filling.
        uses.push_back(
            {litCandle,
             firstTeaLight + i,
             {},
             {set(firstGlassLit + i), send(glass(i), 3), when(everythingLit, {removeItem(litCandle), advert})}});
    }
    return uses;
}

std::vector<Panel> panels() {
    // Wrapping 0 leads to frame 2 and wrapping 1 to frame 3; taken in order, the last wrapping
    // that is off decides the frame.
    const auto unwrapped = [](int i) { return restore("obj4", {{firstWrappingOff + i, i + 2}}); };
    const auto filled = [](int i) {
        return restore(numbered(glassMarks, i + 1), {{firstGlassFilled + i, 2}, {firstGlassLit + i, 4}});
    };
    const Phrase opened = restore("obj3", {{bigDollOpen, 2}, {middleDollOpen, 3}, {smallDollOpen, 6}});
    // These frames are counted in obj5, not in the embroidery clip of the use rules: the green
    // thread is 21 here and 58 there.
    const Phrase stitched =
        restore("obj5", {{redThreaded, 2}, {redStitched, 20}, {greenThreaded, 21}, {greenStitched, 35}});
    return {
        {needleCase, "panel1_mc", "close1_mc", {onIcon(needleCase, {restore("obj1", {{needleCaseOpen, 2}})})}},
        {pouch, "panel2_mc", "close2_mc"},
        {doll, "panel3_mc", "close3_mc", {onIcon(doll, {opened})}},
        {present, "panel4_mc", "close4_mc", {onIcon(present, {each(wrappingCount, unwrapped)})}},
        {hoop, "panel5_mc", "close5_mc", {onIcon(hoop, {stitched})}},
        {glasses.item,
         "panel6_mc",
         "close6_mc",
         {onIcon(glasses.item, {each(glasses.count, filled)})},
         glasses.complete},
    };
}

} // namespace

// A holder is removed once its contents are taken: the doll goes when the needle case is out, and
// the case when the needle is. Each such rule has its own flag, fr1 to fr6, which must not be
// shared. The matches' use rule does not give the lit candle; the back rule does, once
// candleBurning is set.
LevelRules rules() {
    return {
        .family = familyF1,
        .strip = stripB,
        .itemCount = 22,
        .views = views(),
        .restore = restoreRoom(),
        .uses = uses(),
        .panels = panels(),
        .pickUpRules = {once({"fr1"}, taken(needle), {removeItem(needleCase)}),
                        once({"fr2"}, taken(angel), {removeItem(pouch)}),
                        once({"fr3"}, taken(needleCase), {removeItem(doll)}),
                        once({"fr4"}, taken(shepherd), {removeItem(present)})},
        .backRule = {when(candleBurning, {give(litCandle)})},
        .startRule = {hide(stitchingBlocker)},
        .hooks = {{hoopSpent, {removalRule({"fr5"}, stitchCupboardOpen, {hoop})}},
                  {glassesSpent, {removalRule({"fr6"}, glassCupboardOpen, {glasses.item})}}},
        .clips = clips(),
        .findPuzzle = findAmong(puzzles()),
    };
}

} // namespace kelvaro::level5
