// The sweet shop after closing: its views, restore, uses and panels, and its family and strip.

#include "levels/level2/cast.h"
#include "puzzles/puzzles.h"
#include "scene/phrases.h"

namespace kelvaro::level2 {

using namespace phrases;

namespace {

// Ties the shop together: view entries bind hotspots and put clips on the frame that the flags
// call for, uses match an item to a target, and the removal rules clear away what is spent. A use
// sets a flag of its own and starts a clip, and the clip's frame table sets a second flag when it
// comes to rest. Entries and restoreShop read that second flag to show the finished state. Scripts
// set their flags before they call moveinventory, since the removal rules test those flags.
constexpr const char* grate = "fire_palce.fire_mc";

// Indices start at 0 and the drawing's numbers at 1, so index 2 asks for number 3.
std::string cone(int index) {
    return numbered("cone", index + 1);
}

/// A cone of sweets counts once, however often it is tapped, and the third to be tipped out holds the key.
Phrase tipOver(int index) {
    // The cones' flags follow one another, so index 0 to 2 picks the cone's own flag, and
    // standConesUp clears the same run.
    const Flag tipped = firstConeTipped + index;
    // The flag guards the count: without it, three taps on one cone would bring out the key.
    // Counting has to come before the send, because frame 2 of the cone's clip compares the count
    // with coneCount as soon as it is reached.
    return tap(cone(index), {when(!tipped, {set(tipped), hide(cone(index)), count(conesTipped),
                                            send(numbered("cone_mc", index + 1), 2)})});
}

/// The cones stand again once all three lie tipped and the main view has been seen.
Phrase standConesUp() {
    // Count and flags go back together. With the count alone reset, the flags would still block
    // every tap in tipOver; with the flags alone cleared, the next taps would count on from three.
    // While only one or two cones lie tipped, nothing is reset.
    return when(counted(conesTipped, coneCount),
                {resetCount(conesTipped), each(coneCount, [](int i) { return clear(firstConeTipped + i); })});
}

/// What has been opened, turned or taken looks so from every view that sees it.
Script restoreShop() {
    // The same part is addressed under three paths, since it is nested differently from view to
    // view. For "clock_mc" these are "fire.clock_mc", "fire_palce.clock_mc" and "clock_mc" itself,
    // all given the same milestones.
    const auto inTheFireplace = [](const std::string& part, std::vector<Milestone> milestones) {
        return onLevel({restore("fire." + part, milestones), restore("fire_palce." + part, milestones),
                        restore(part, milestones)});
    };
    // The tree, the clock and the fire are left alone while their own view is showing, because
    // that view's entry places them itself. The tree shows why: its own view sends the clip to
    // frame 4, the other views send theirs to frame 3. Without the guard the two would pull
    // against each other.
    return {
        when(dresserDrawerOpen, {send("bluedraw", 2)}),
        hideIf(taken(banana), "fire.stobj5"),
        pictureOf(glassBird),
        when(treeTurned && !showing(tree), {send("tree", 3)}),
        when(cupboardOpen, {send("cubboard_mc", 2), showOrder(ornamentOrder, "pz.p")}),
        when(amaryllisInBloom, {send("flower", 3)}),
        when(clockDoorOpen && !showing(mantelClock), {inTheFireplace("clock_mc", {{clockDoorOpen, 3}})}),
        when(casketOpen, {send("gift_box", 5)}),
        when(cabinetDrawerOpen, {send("classdraw", 2), showOrder(fruitOrder, "pz1.c")}),
        when(!showing(fireplace),
             {inTheFireplace("fire_mc", {{firstLogAlight, 4}, {secondLogAlight, 6}, {knifeFree, 10}})}),
        when(shuttersOpen, {send("obj_mc", 6)}),
    };
}

// The views in zoomTable pair with "hit1", "hit2" and so on by position, so their order must not
// change. The window comes fifteenth, which is why "hit15" is the area hidden here. standConesUp
// belongs in this entry because coming back to the room is what stands the cones up.
Script mainViewEntry() {
    return {
        hide("hit15"), // The window is reached through its shutters.
        zoomTable("hit", {mantelClock, chair, dresserShelves, dresserDrawer, print, tree, cupboard, amaryllisPot,
                          firstCone, "z13", "z14", casket, cabinetDrawer, fireplace, window, shutters}),
        standConesUp(),
    };
}

// A row gives a view's label, the view that the back button leads to, and the script run on entry.
// The locks of the tree's stand and of the cabinet lead back to their close view, while the
// dresser's and the cupboard's lead back to the room.
std::vector<View> views() {
    // The street is reached from frame 2 of the window's clip and ends the level. The escape is
    // scored before the level is left.
    const Script escape{hideBackButton,   hide("stop_panel"), show("next_hit"),
                        show("prev_hit"), scoreEscape,        leaveLevel};
    // An entry binds its hotspot first and then hides it if the step is already done, so the later
    // phrase has to win. The tree and the clock also start their clips here: with standUnlocked
    // set and treeTurned not yet, entering sends the tree to frame 2 and it turns; on later visits
    // it goes straight to frame 4.
    return {
        {.label = mainView, .parent = "", .entry = mainViewEntry(), .main = true},
        {mantelClock,
         mainView,
         {pickUp(banana), viewHotspot("clock_hit", clockFace),
          when(clockSet, {hide("clock_hit"), send("clock_mc", 2), when(clockDoorOpen, {send("clock_mc", 3)})})}},
        {chair, mainView, {pickUp(glassBird)}},
        {dresserShelves, mainView, {viewHotspot("pz_hit1", jars)}},
        {jars, mainView, {set(jarsSeen)}},
        {dresserLock, mainView, {}},
        {dresserDrawer,
         mainView,
         {viewHotspot("pz1_hit1", dresserLock), when(dresserDrawerOpen, {hide("pz1_hit1"), send("bluedraw", 2)})}},
        {print, mainView, {set(printSeen)}},
        {tree,
         mainView,
         {viewHotspot("tree_hit", standLock), when(standUnlocked && !treeTurned, {hide("tree_hit"), send("tree", 2)}),
          when(treeTurned, {hide("tree_hit"), send("tree", 4)})}},
        {cupboard,
         mainView,
         {viewHotspot("cubboard_hit", cupboardLock),
          when(cupboardOpen, {hide("cubboard_hit"), send("cubboard_mc", 2), showOrder(ornamentOrder, "pz.p")})}},
        {cupboardLock, mainView, {}},
        {amaryllisPot,
         mainView,
         {useHotspot(amaryllis), when(amaryllisInBloom, {hide("flower_hit"), send("flower", 3)})}},
        {firstCone, mainView, {tipOver(0)}},
        {"z13", mainView, {tipOver(1)}},
        {"z14", mainView, {tipOver(2)}},
        {casket, mainView, {useHotspot(casketKeyhole), when(casketOpen, {hide("gift_hit"), send("gift_box", 5)})}},
        {cabinetDrawer,
         mainView,
         {viewHotspot("pz1_hit5", cabinetLock),
          when(cabinetDrawerOpen, {hide("pz1_hit5"), send("classdraw", 2), showOrder(fruitOrder, "pz1.c")})}},
        {fireplace,
         mainView,
         {useHotspot(coldGrate), when(firstLogAlight, {hide("fire_hit")}),
          restore(grate, {{firstLogAlight, 4}, {secondLogAlight, 6}, {knifeFree, 10}}),
          hideIf(taken(banana), "fire_palce.stobj5")}},
        {window, mainView, {tap("window_mc", {send("window_mc", 2)})}},
        {shutters,
         mainView,
         {useHotspot(shutterCord), hide("window_hit"),
          when(shuttersOpen, {show("window_hit"), hide("knife_hit"), send("obj_mc", 6)}),
          viewHotspot("window_hit", window)}},
        {street, mainView, escape},
        {standLock, tree, {}},
        {clockFace, mainView, {}},
        {cabinetLock, cabinetDrawer, {}},
        {treeBack, mainView, {pickUp(glassIcicle)}},
    };
}

// A rule names the item, its target, the condition and the script. The condition tests that the
// step has not been started, so a second try during the clip does nothing, and that the right view
// is showing.
std::vector<UseRule> uses() {
    // The back button is hidden while a clip runs and its last frame shows it again, so a script
    // that hides it must send the clip into a run that ends on such a frame. The first two logs
    // just hide one log on the icon and drop the selection, for the bundle is still needed. The
    // third calls moveinventory, where thirdLogLaid lets the whole item go.
    return {
        {wateringCan,
         amaryllis,
         !amaryllisWatered && showing(amaryllisPot),
         {set(amaryllisWatered), hideBackButton, send("flower", 2), hide("flower_hit"), callHook(moveinventory)}},
        {heartKey,
         casketKeyhole,
         !casketUnlocked && showing(casket),
         {set(casketUnlocked), hideBackButton, send("gift_box", 2), advert, hide("gift_hit"), callHook(moveinventory)}},
        // The shutters stay open from the cut on, whatever the player taps while they fold back.
        {toffeeKnife,
         shutterCord,
         !cordCut && showing(shutters),
         {set(cordCut), set(shuttersOpen), show("window_hit"), hide("knife_hit"), send("obj_mc", 2), advert,
          callHook(moveinventory)}},
        // The fire is fed one log at a time, each once the last has caught.
        {logs,
         coldGrate,
         !firstLogLaid && showing(fireplace),
         {dropSelection, set(firstLogLaid), hideBackButton, hide("fire_hit"), onIcon(logs, {hide("stobj11")}),
          send(grate, 2)}},
        {logs,
         firstFlames,
         atFrame(grate, 4) && !secondLogLaid && firstLogLaid && showing(fireplace),
         {dropSelection, set(secondLogLaid), hideBackButton, onIcon(logs, {hide("stobj13")}), send(grate, 5)}},
        {logs,
         goodFire,
         atFrame(grate, 6) && secondLogLaid && !thirdLogLaid && showing(fireplace),
         {set(thirdLogLaid), hideBackButton, onIcon(logs, {hide("stobj12")}), send(grate, 7), advert,
          callHook(moveinventory)}},
    };
}

/// Each takes its items once its step is done.
Script removalRules() {
    // Wraps the guard in the braces that removalRule takes, so that the rows below stay short.
    // Every row needs a guard name of its own.
    const auto rule = [](std::string_view guard, const Condition& done, const std::vector<Item>& items) {
        return removalRule({guard}, done, items);
    };
    // A container goes when its content is taken, a tool when it has been used, and a set of
    // ornaments or fruits when its lock opens. Taking the glass heart therefore removes the
    // ornament box, but the heart itself stays until cupboardOpen is set.
    return {
        rule("d1", taken(logs), {logBasket}),
        rule("d10", taken(glassHeart), {ornamentBox}),
        rule("d3", cabinetDrawerOpen, {pear, strawberry, banana}),
        rule("d6", amaryllisWatered, {wateringCan}),
        rule("d7", cordCut, {toffeeKnife}),
        rule("d8", cupboardOpen, {glassBird, glassIcicle, glassHeart}),
        rule("d14", clockSet, {note}),
        rule("d15", casketUnlocked, {heartKey}),
        rule("d16", thirdLogLaid, {logs}),
    };
}

} // namespace

// Gathers the level from the functions above, with the clips and puzzles from their own files. The
// hook's name must be the one that uses, panels and puzzles call, or spent items would stay in the
// strip.
LevelRules rules() {
    // Shared by the two panels whose item is a container: once the content is out, the hook runs
    // the removal rules and the container goes.
    const Phrase emptied = callHook(moveinventory);
    return {
        .family = familyF2,
        .strip = stripC,
        .itemCount = 16,
        .views = views(),
        .restore = restoreShop(),
        .uses = uses(),
        .panels = {{ornamentBox, "panel1", "close1", {when(taken(glassHeart), {emptied})}},
                   {note, "panel2", "close2", {when(noteRead, {onIcon(note, {frame(2)})})}},
                   {logBasket, "panel3", "close3", {when(taken(logs), {emptied})}}},
        .pickUpRules = {when(taken(logs), {send("panel3", 2)})},
        .hooks = {{moveinventory, removalRules()}},
        // Each ornament's and each fruit's icon wears its rank.
        .orderSets = {{ornamentOrder, {{glassBird, 2, "atxt1"}, {glassIcicle, 3, "atxt2"}, {glassHeart, 1, "atxt3"}}},
                      {fruitOrder, {{pear, 1, "btxt1"}, {strawberry, 2, "btxt2"}, {banana, 3, "btxt3"}}}},
        .clips = clips(),
        .findPuzzle = findAmong(puzzles()),
    };
}

} // namespace kelvaro::level2
