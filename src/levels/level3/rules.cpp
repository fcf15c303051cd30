// The canal house on St Nicholas' Eve: its views, restore, uses and panels, and its family and strip.

#include "levels/level3/cast.h"
#include "puzzles/puzzles.h"
#include "puzzles/random_order.h"
#include "scene/phrases.h"
#include "scene/scene.h"

#include <array>

namespace kelvaro::level3 {

using namespace phrases;

namespace {

// Lays down how the canal house behaves: what a view does on entry, which item works on which
// hotspot, how opened items look in their panels, and when an item is used up. Uses and puzzles
// set flags and start clips, the clips set further flags as they come to rest, and the entries
// turn those flags back into frames on the next visit. The small restore functions are shared
// between the room and the close views, so both show the same state. The level's own restore
// script is empty, which leaves this work to the entries.
constexpr int tileCount = 4;

// Index 0 gives "frame1_mc", the clip itself, as against "frame1_hit", the area on it that the
// frame table listens to.
std::string painting(int index) {
    return "frame" + std::to_string(index + 1) + "_mc";
}

std::string lamp(int index) {
    return numbered("light", index + 1);
}

/// The sockets of the lamps, each ringed with a glass collar cut to its own bulb.
constexpr std::array<std::string_view, bulbCount> sockets{"lhit1", "lhit2", "lhit3"};

/// The tile picture seen from the room is dealt afresh on every visit, until the one over the hearth is put right.
Phrase dealTilePicture() {
    // The tiles are reached through the scene inside a lambda, so the phrase names "pzz.r1" beside
    // it as a child that it mentions. mainViewEntry runs this first and sends "pzz" to frame 2
    // afterwards if the candle is whole, so the finished picture wins over the deal.
    return {[](Scene& scene, const Clip& level) {
                // Draws from the scene's own generator. The list has to hold at least tileCount
                // numbers, because at() throws on a shorter one.
                const std::vector<int> order = generateRandom(1, tileCount, scene.random());
                for (int tile = 1; tile <= tileCount; ++tile) {
                    level.child("pzz.r", tile).gotoFrame(order.at(tile - 1));
                }
            },
            {{Mention::Kind::Child, "pzz.r1"}}};
}

Phrase restoreWood() {
    std::vector<Milestone> milestones;
    // Starts at 0 so that the loosened pile itself is included: woodLoose goes with frame 4, and
    // log 6, flag "a49", with frame 10. These are the frames on which the wood's table sets the
    // same flags.
    for (int log = 0; log <= logCount; ++log) {
        milestones.push_back({woodLoose + log, 4 + log});
    }
    // The last log has a flag outside the run "a43" to "a49", so its milestone is added by hand.
    // It goes at the end, since the list runs from the earliest state to the latest.
    milestones.push_back({lastLogLifted, 11});
    return restore("wood_mc", milestones);
}

Phrase restorePaintings() {
    // A fallen picture has both flags set, so the milestone for being down comes second. Frame 3
    // is left out because it is the fall in motion, not a state to come back to.
    return each(paintingCount, [](int i) {
        return restore(painting(i), {{firstPaintingStraight + i, 2}, {firstPaintingDown + i, 4}});
    });
}

Phrase restoreLamps() {
    // The lamp and its glow are two clips, one inside the other: "light1" follows the bulb's flag
    // and its child the lit flag.
    return each(bulbCount, [](int i) {
        return onLevel({restore(lamp(i), {{firstBulbIn + i, 2}}),
                        restore(lamp(i) + numbered(".l", i + 1), {{firstLampLit + i, 2}})});
    });
}

Phrase restoreWindow() {
    // The frames are those on which the window's table sets these flags; the timed frames 2 and 3
    // are no place to return to.
    return restore("window_mc", {{windowOpen, 4}, {basketHalfway, 5}, {basketAtSill, 6}});
}

// Since the level has no restore script, whatever the player has changed and can see from the room
// must be set again here. A new step that alters the room needs its row in this list.
Script mainViewEntry() {
    // Views pair with "hit1" onwards by position. The firewood stands there twice because areas 15
    // and 16 both lead to it, and commodeTop is eighteenth, which makes "hit18" the area to hide
    // until a picture has fallen.
    return {
        dealTilePicture(),
        hide("hit18"), // Nothing lies on the commode yet.
        zoomTable("hit", {paintings, "z3", "z4", "z5", desk, catChair, glazedCupboard, tilePicture, commode, window,
                          crate, lamps, trunk, boxBed, firewood, firewood, frontDoor, commodeTop}),
        when(candleWhole, {send("pzz", 2)}),
        pictureOf(steamboat),
        pictureOf(spinningTop),
        pictureOf(toyHorse),
        when(toyDrawerOpen, {send("draw1", 2), showOrder(toyOrder, "pz1.s")}),
        when(catFed, {send("cat_mc", 4)}),
        when(cupboardOpen, {send("class_mc", 2)}),
        when(commodeDrawerOpen, {send("draw2", 2), send("whpz", 2)}),
        restoreWindow(),
        each(paintingCount, [](int i) { return when(firstPaintingStraight + i, {send(painting(i), 2)}); }),
        each(paintingCount,
             [](int i) {
                 // Comes after the row for straightened pictures, because a fallen one has that
                 // flag too and must end on frame 4, not 2. It also has to follow the hiding of
                 // "hit18", which it takes back as soon as one picture is down.
                 return when(firstPaintingDown + i, {show("hit18"), send(painting(i), 4)});
             }),
        when(crateOpen, {send("gift_mc", 5)}),
        restoreLamps(),
        when(trunkOpen, {send("box_mc", 2)}),
        when(bedOpen, {send("class_door", 2), showOrder(ornamentOrder, "pzl.e")}),
        restoreWood(),
        when(frontDoorUnlocked, {send("door_mc", 2)}),
    };
}

// The second entry of a row is where the back button leads. Most locks return to the close view
// they belong to, and the twine returns to the firewood.
std::vector<View> views() {
    // Each fallen picture is hidden and then shown if its flag is set, so the commode holds just
    // those that are down.
    const auto paintingOnTheCommode = [](int i) {
        const std::string fallen = numbered("frame_mc", i + 1);
        return onLevel({hide(fallen), when(firstPaintingDown + i, {show(fallen), send(fallen, 4)})});
    };
    // On the commode the hammer's picture stays hidden until all three pictures have slipped; one
    // or two down are not enough. In the entries with a hotspot, the phrase that hides it follows
    // the one that binds it, so a finished step can't be tried again. The firewood and the twine's
    // close view both run restoreWood, as they show the same pile.
    return {
        {.label = mainView, .parent = "", .entry = mainViewEntry(), .main = true},
        {paintings, mainView, {restorePaintings()}},
        {commodeTop,
         mainView,
         {each(paintingCount, paintingOnTheCommode), hide("stobj23"),
          when(counted(paintingsSlipped, paintingCount), {show("stobj23")}), pickUp(hammer)}},
        {"z3", mainView, {pickUp(steamboat)}},
        {"z4", mainView, {pickUp(spinningTop)}},
        {"z5", mainView, {pickUp(toyHorse)}},
        {desk,
         mainView,
         {viewHotspot("pz_hit", toyLock),
          when(toyDrawerOpen, {hide("pz_hit"), send("draw1", 2), showOrder(toyOrder, "pz1.s")})}},
        {toyLock, desk, {}},
        {catChair, mainView, {useHotspot(sleepingCat), when(catFed, {hide("cat_hit"), send("cat_mc", 4)})}},
        {glazedCupboard,
         mainView,
         {tap("class_hit", {hide("class_hit"), send("class_mc", 2)}),
          when(cupboardOpen, {hide("class_hit"), send("class_mc", 2)})}},
        {tilePicture, mainView, {when(candleWhole, {send("candle", 2)})}},
        {commode,
         mainView,
         {viewHotspot("pz_hit1", motifLock),
          when(commodeDrawerOpen, {hide("pz_hit1"), send("draw2", 2), send("whpz", 2)})}},
        {motifLock, commode, {}},
        {window, mainView, {useHotspot(bareSpindle), when(windowOpen, {hide("window_hit")}), restoreWindow()}},
        {crate, mainView, {useHotspot(nailedCrate), when(crateOpen, {hide("clspice_hit"), send("gift_mc", 5)})}},
        {lamps, mainView, {each(bulbCount, [](int i) { return useHotspot({.name = sockets.at(i)}); }), restoreLamps()}},
        {trunk, mainView, {viewHotspot("pz_hit2", lampLock), when(trunkOpen, {hide("pz_hit2"), send("box_mc", 2)})}},
        {boxBed,
         mainView,
         {viewHotspot("pz_hit3", ornamentLock),
          when(bedOpen, {hide("pz_hit3"), send("class_door", 2), showOrder(ornamentOrder, "pzl.e")})}},
        {ornamentLock, mainView, {}}, // Back leads to the room, not to the bed.
        {firewood, mainView, {viewHotspot("kife_hit", twineClose), restoreWood()}},
        {twineClose, firewood, {useHotspot(twine), when(woodLoose, {hide("wood_hit")}), restoreWood()}},
        {frontDoor, mainView, {useHotspot(keyhole), when(frontDoorUnlocked, {hide("door_hit"), send("door_mc", 2)})}},
        {quay, mainView, {hideBackButton, scoreEscape, leaveLevel}},
        {lampLock, trunk, {}},
    };
}

std::vector<UseRule> uses() {
    // The flag tested in each condition is set by the script itself, so the item can't be used a
    // second time while the clip still runs. It is also set before moveinventory is called, as the
    // removal rules look at it: nailsDrawn, for one, is what lets the hammer go. Where the back
    // button is hidden, the clip's table shows it again at rest.
    std::vector<UseRule> uses{
        {herring,
         sleepingCat,
         !herringGiven && showing(catChair),
         {set(herringGiven), hideBackButton, send("cat_mc", 2), hide("cat_hit"), callHook(moveinventory)}},
        {windowHandle,
         bareSpindle,
         !handleFitted && showing(window),
         {set(handleFitted), hideBackButton, hide("window_hit"), send("window_mc", 2), advert,
          callHook(moveinventory)}},
        {hammer,
         nailedCrate,
         !nailsDrawn && showing(crate),
         {set(nailsDrawn), hideBackButton, send("gift_mc", 2), hide("clspice_hit"), callHook(moveinventory)}},
        {pocketKnife,
         twine,
         !twineCut && showing(twineClose),
         {set(twineCut), hideBackButton, send("wood_mc", 2), hide("wood_hit"), callHook(moveinventory)}},
        // The only use that leaves the back button: the door still has to be opened.
        {doorKey,
         keyhole,
         !keyTurned && showing(frontDoor),
         {set(keyTurned), send("door_mc", 2), advert, hide("door_hit"), callHook(moveinventory)}},
    };
    // Each bulb fits the socket of its own number and shape.
    for (int i = 0; i < bulbCount; ++i) {
        // Made from the same array as the hotspots in the lamps' view, so the names agree. The
        // array holds literals, and the name stays valid after the loop.
        const Target socket{.name = sockets.at(i)};
        // For i = 1, item 6 fits "lhit2", sets "b5" and sends the second lamp to frame 2. The
        // other bulbs have no rule for that socket. The lamp's flag is set later by its glow.
        uses.push_back({firstBulb + i,
                        socket,
                        !(firstBulbIn + i) && showing(lamps),
                        {set(firstBulbIn + i), hideBackButton, send(lamp(i), 2), hide(std::string(socket.name)),
                         callHook(moveinventory)}});
    }
    return uses;
}

/// Each takes its items once its step is done.
Script removalRules() {
    // Puts the guard into the braces that removalRule expects. Guard names must differ from row to
    // row.
    const auto rule = [](std::string_view guard, const Condition& done, const std::vector<Item>& items) {
        return removalRule({guard}, done, items);
    };
    const Item bulb2 = firstBulb + 1;
    const Item bulb3 = firstBulb + 2;
    // Items nested in one another go one after the other: the pencil case when the tool roll is
    // taken, the roll when the knife is taken, the knife when the twine is cut. The gift box waits
    // for all three bulbs, though each bulb goes by itself once in its socket. The tile card needs
    // both conditions, because the picture can be put right once the letter is open, even if the
    // card still lies in it.
    return {
        rule("d1", taken(tinAngel), {wickerBasket}),
        rule("d2", taken(toolRoll), {pencilCase}),
        rule("d3", keyTurned, {doorKey}),
        rule("d4", taken(tinBell), {mitre}),
        rule("d5", firstBulbIn, {firstBulb}),
        rule("d6", firstBulbIn + 1, {bulb2}),
        rule("d7", firstBulbIn + 2, {bulb3}),
        rule("d8", taken(pocketKnife), {toolRoll}),
        rule("d10", bedOpen, {tinAngel, tinBell, tinStar}),
        rule("d11", taken(firstBulb) && taken(bulb2) && taken(bulb3), {giftBox}),
        rule("d13", toyDrawerOpen, {steamboat, spinningTop, toyHorse}),
        rule("d14", taken(letter), {saintsBook}),
        rule("d15", herringGiven, {herring}),
        rule("d16", taken(doorKey), {clog}),
        rule("d19", handleFitted, {windowHandle}),
        rule("d20", taken(windowHandle), {sackOfNuts}),
        rule("d22", taken(tileCard), {letter}),
        rule("d23", nailsDrawn, {hammer}),
        rule("d24", twineCut, {pocketKnife}),
        rule("d25", candleWhole && taken(tileCard), {tileCard}),
    };
}

std::vector<Panel> panels() {
    // The removal rules decide what goes, so the panels merely have to call the hook when
    // something has been taken out.
    const Phrase tidy = callHook(moveinventory);
    // For items that look the same until their content is taken. This helper and the next two hold
    // references to locals, so they may be used inside panels() but not returned.
    const auto emptiedOnce = [&](Item content) { return Script{when(taken(content), {tidy})}; };
    // Opened but still full, the icon goes to its opened frame; with the content gone, the hook
    // removes the item instead. The clog is opened at frame 7 because that is the last frame of
    // its tipping, while the others open at frame 2.
    const auto showsOpened = [&](Item item, Flag opened, int frameOpened, Item content) {
        return Script{when(opened && !taken(content), {onIcon(item, {frame(frameOpened)})}),
                      when(taken(content), {tidy})};
    };
    const auto bulbsShown = [&] {
        // The conditions shut one another out, although the flags add up: with bow and lid both
        // gone, only the row for frame 3 holds. The row for frame 4 applies while no bulb has been
        // taken; after that the loop below takes over.
        Script script{
            when(bowUntied && !lidOff, {onIcon(giftBox, {frame(2)})}),
            when(lidOff && !tissueParted, {onIcon(giftBox, {frame(3)})}),
            when(tissueParted && !taken(firstBulb) && !taken(firstBulb + 1) && !taken(firstBulb + 2),
                 {onIcon(giftBox, {frame(4)})}),
        };
        for (int i = 0; i < bulbCount; ++i) {
            // Runs once for each bulb, under "b10" to "b12". It sends the box to frame 4 and then
            // hides the one bulb that was taken, leaving the others in view.
            script.push_back(once(firstBulbTaken + i, taken(firstBulb + i),
                                  {onIcon(giftBox, {frame(4), hide(numbered("li", i + 1))})}));
        }
        // Stands last, after the bulbs' own rows, and has the box cleared away when none is left
        // in it.
        script.push_back(when(taken(firstBulb) && taken(firstBulb + 1) && taken(firstBulb + 2), {tidy}));
        return script;
    };
    // The frames named here must match the clips' tables: 2 and 3 are the stages of the letter,
    // and the sack shows frame 2 when untied and 7 when tipped. The tile card is just looked at,
    // so its panel has no script.
    return {
        {saintsBook, "panel1", "close1", emptiedOnce(letter)},
        {letter,
         "panel2",
         "close2",
         {when(sealBroken, {onIcon(letter, {frame(2)})}), when(letterOpened, {onIcon(letter, {frame(3)})}),
          when(taken(tileCard), {tidy})}},
        {sackOfNuts,
         "panel3",
         "close3",
         {when(sackUntied && !nutsTipped, {onIcon(sackOfNuts, {frame(2)})}),
          when(nutsTipped && !taken(windowHandle), {onIcon(sackOfNuts, {frame(7)})}),
          when(taken(windowHandle), {tidy})}},
        {wickerBasket, "panel4", "close4", emptiedOnce(tinAngel)},
        {giftBox, "panel5", "close5", bulbsShown()},
        {mitre, "panel6", "close6", showsOpened(mitre, mitreUnfolded, 2, tinBell)},
        {pencilCase, "panel7", "close7", showsOpened(pencilCase, pencilCaseOpen, 2, toolRoll)},
        {toolRoll, "panel8", "close8", showsOpened(toolRoll, toolRollOpen, 2, pocketKnife)},
        {clog, "panel9", "close9", showsOpened(clog, clogTipped, 7, doorKey)},
        {tileCard, "panel10", "close10"},
    };
}

Script pickUpRules() {
    Script rules;
    // Each bulb bears the number of its socket.
    for (int i = 0; i < bulbCount; ++i) {
        const std::string number = std::to_string(i + 1);
        // For i = 2 this is flag "a26", item 7 and the text "3" in "atxt3". The flag keeps the
        // number from being written again on later pick-ups, and its run "a24" to "a26" must stay
        // free of other uses.
        rules.push_back(
            once(Flag{"a", 24 + i}, taken(firstBulb + i), {onIcon(firstBulb + i, {write("atxt" + number, number)})}));
    }
    return rules;
}

} // namespace

LevelRules rules() {
    // itemCount matches the number of the last item, tileCard, and has to grow with any item added
    // after it. The rank of a toy or ornament is the second value in its orderSets entry: the
    // horse is 1, the steamboat 2 and the top 3.
    return {
        .family = familyF2,
        .strip = stripC,
        .itemCount = 25,
        .views = views(),
        .restore = {},
        .uses = uses(),
        .panels = panels(),
        .pickUpRules = pickUpRules(),
        .hooks = {{moveinventory, removalRules()}},
        // Each toy's and each ornament's icon wears its rank.
        .orderSets = {{toyOrder, {{steamboat, 2, "txt1"}, {spinningTop, 3, "txt2"}, {toyHorse, 1, "txt3"}}},
                      {ornamentOrder, {{tinAngel, 3, "btxt1"}, {tinBell, 2, "btxt2"}, {tinStar, 1, "btxt3"}}}},
        .clips = clips(),
        .findPuzzle = findAmong(puzzles()),
    };
}

} // namespace kelvaro::level3
