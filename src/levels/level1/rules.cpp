// The cabin in the snow: its views, restore, uses and panels, and its family and strip.

#include "levels/level1/cast.h"
#include "scene/phrases.h"

namespace kelvaro::level1 {

using namespace phrases;

namespace {

/// The pieces of the painting, by where they lie.
constexpr Item pieceUnderFlower = firstPiece;
// The pieces are numbered without a gap from 5 to 11, just below the matchbox at 12, so loops can
// reach them as firstPiece + i.
constexpr Item pieceUnderFirstVessel = firstPiece + 1;
constexpr Item pieceUnderSecondVessel = firstPiece + 2;
constexpr Item firstPieceInCorner = firstPiece + 3;
constexpr Item pieceInNook = firstPiece + 4;
constexpr Item pieceInTheOpen = firstPiece + 5;
constexpr Item secondPieceInCorner = firstPiece + 6;

// Indices count from 0 and the drawing's names from 1: index 0 asks for number 1.
std::string heap(int index) {
    return numbered("sand2_", index + 1);
}

std::string vessel(int index) {
    return numbered("vessel", index + 1);
}

// Numbered by the item's id and not by its index, so the gaps run from 5 to 11.
std::string gapFor(Item piece) {
    return numbered("frame_mc.f", idOf(piece));
}

// The flag remembers what the frame shows. restoreRoom sends the same clips to frame 2 by the same
// flags, so a new lid needs its line there too.
Phrase lid(const std::string& name, Flag lifted, std::optional<Gesture> gesture = {}) {
    return tap(name, {set(lifted), send(name, 2)}, gesture);
}

std::vector<View> views() {
    // Used both after a sweep and on entering zoom14, so a player who leaves the knife lying finds
    // it on coming back.
    const Phrase offerKnife = when(allSet(firstHeapSwept, heapCount), {pickUp(knife)});
    // The flag is set before offerKnife looks at the flags; the other way round, the third sweep
    // would not count itself.
    const auto sweepable = [&](int i) { return tap(heap(i), {set(firstHeapSwept + i), send(heap(i), 2), offerKnife}); };
    return {
        {.label = "bg1", .parent = "", .entry = {viewHotspot("hit1", "zoom1")}, .main = true},
        // The gate
        {"zoom1", "", {hideIf(!taken(rope), "hitn2"), pickUp(rope), viewHotspot("hitn2", "zoom2")}},

        // The yard: the heaps, the cabin and the sleigh
        {"zoom2", "", {zoomTable("zhit", {"zoom14", "zoom3", "zoom18"})}},
        {"zoom14", "zoom2", {each(heapCount, sweepable), offerKnife}},
        {"zoom18", "zoom2", {}},

        // The cabin's front: the reindeer, the door, the snowman with his map, and the bird house
        {"zoom3",
         "zoom2",
         {zoomTable("zhit", {"zoom5", "zoom4", "zoom6"}),
          viewHotspot("zhit4", "zoom17", allSet(firstPiecePlaced, pieceCount))}},
        {"zoom4", "zoom3", {}},
        {"zoom5", "zoom3", {}},
        {"zoom6", "zoom3", {viewHotspot("hit3", "zoom7"), viewHotspot("hit31", "zoom15", mapSeen)}},
        {"zoom7", "zoom6", {set(mapSeen)}},
        {"zoom15", "zoom6", {pickUp(ironKey), lid("sanded_mc", spotDug, Gesture::Press)}},
        {"zoom17", "zoom3", {pickUp(starKey)}},

        // The log room
        {"zoom8", "zoom3", {zoomTable("zhit", {"zoom9", "zoom10", "zoom11"}), pickUp(pieceInTheOpen)}},
        {"zoom9", "zoom8", {pickUp(pieceUnderFlower), lid("flower_mc", flowerMoved)}},
        {"zoom10", "zoom8", {pickUp(matchbox), pickUp(firstPieceInCorner), pickUp(secondPieceInCorner)}},
        {"zoom11",
         "zoom8",
         {zoomTable("hitt", {"zoom20", "zoom19"}), pickUp(matchbox), pickUp(pieceUnderFirstVessel),
          pickUp(pieceUnderSecondVessel), lid(vessel(0), firstVesselLifted), lid(vessel(1), firstVesselLifted + 1)}},
        {"zoom19", "zoom11", {}},
        {"zoom20", "zoom11", {pickUp(pieceInNook)}},

        // The back room
        {"zoom12", "zoom9", {passThrough("cShadow_mc"), viewHotspot("left_btn", "zoom13")}},
        {"zoom13", "", {hide("tovrikMove_mc"), passThrough("sShadow_mc"), viewHotspot("right_btn", "zoom12")}},
    };
}

// Rebuilds the room from flags and taken items. Clips with a long scene go straight to its end,
// such as deerRel_mc to 71 and tovrikFree_mc to 41. A rule in uses() that changes the picture for
// good needs its counterpart here.
Script restoreRoom() {
    return {
        each(idOf(matchbox), [](int i) { return pictureOf(rope + i); }),
        each(heapCount,
             [](int i) {
                 return restore(heap(i), {{firstHeapSwept + i, 2}});
             }),
        hideIf(!mapSeen, "snow_mc.cross"),
        when(spotDug, {send("snow_mc", 2), send("sanded_mc", 2)}),
        hideIf(taken(ironKey), "snow_mc.sObj3"),
        when(allSet(firstPiecePlaced, pieceCount) && !taken(starKey), {show("starLight")}),
        when(cabinOpen, {when(showing("zoom4"), {send("mainDoor_mc", 5)}, {send("mainDoor_mc", 2)})}),
        when(deerFree, {hide("deer2_mc"), send("deerRel_mc", 71)}, {hide("deer1_mc"), hide("deer_mc")}),
        when(deerFree, {show("hoofTrail")}),
        restore("flower_mc", {{flowerMoved, 2}}),
        each(2,
             [](int i) {
                 return restore(vessel(i), {{firstVesselLifted + i, 2}});
             }),
        each(pieceCount,
             [](int i) {
                 // Two numberings meet here: for index 2 the piece and its gap are 7, while the
                 // flag is "use8".
                 return restore(gapFor(firstPiece + i), {{firstPiecePlaced + i, 2}});
             }),
        restore("finalDoor_mc", {{backRoomOpen, 4}}),
        when(candleLit,
             {send("candle_mc", 2), hide("cShadow_mc"), hide("sShadow_mc"), show("finalDoor_mc.candlelight")}),
        when(fatherChristmasFree,
             {send("tovrikFree_mc", 41), send("chair_mc", 2), send("rider_mc", 2), show("bootTrail")}),
    };
}

// The order matters: a tween starts from present values, so the clip is placed first. It then
// covers 897.5 units in 3 seconds at an even speed, and the level is left when the tween
// completes, not before.
Script flyAway() {
    return {
        hide("rider_mc"),
        hide("ropeFit_mc"),
        hide("deer_mc"),
        place("happyXmas", {448.75, 359.9}),
        play("happyXmas", 1),
        scoreEscape,
        advert,
        tween("happyXmas", {.duration = 3s, .x = -448.75, .ease = Ease::Linear}, {leaveLevel}),
    };
}

std::vector<UseRule> uses() {
    const Condition bothFree = deerFree && fatherChristmasFree;
    // The knife serves twice and is removed at the second use, whichever that is. Both rules set
    // their flag before this phrase, so the second finds bothFree true. After the first use the
    // icon is merely hidden, and the clip's frame table shows it again.
    const Phrase knifeAtWork = when(bothFree, {removeItem(knife)}, {hideIcon(knife)});
    // Each rule gives item, target, condition and effects. An empty condition asks nothing more;
    // the bonds need the candle lit, and the hitch needs both captives free.
    std::vector<UseRule> uses{
        {ironKey, cabinLock, {}, {removeItem(ironKey), set(cabinOpen), send("mainDoor_mc", 2)}},
        {knife, tether, {}, {blockerOn, set(deerFree), play("deerRel_mc", 2), knifeAtWork}},
        {starKey, backRoomLock, {}, {removeItem(starKey), set(backRoomOpen), send("finalDoor_mc", 2), advert}},
        {match,
         wick,
         {},
         {removeItem(match), tween("cShadow_mc", {.duration = 1s, .alpha = 0}), set(candleLit), send("candle_mc", 2),
          advert}},
        {knife, bonds, candleLit, {set(fatherChristmasFree), play("tovrikFree_mc", 2), blockerOn, knifeAtWork}},
        {rope, hitch, bothFree, {removeItem(rope), hideBackButton, send("ropeFit_mc", 2), after(300ms, flyAway())}},
    };
    // The pieces share one target but fill a gap each, in any order. The last, at index 6, is item
    // 11 and sets "use12"; zoom3 opens its way to zoom17 once all seven flags are set.
    for (int i = 0; i < pieceCount; ++i) {
        const Item piece = firstPiece + i;
        uses.push_back(
            {piece, pictureFrame, {}, {removeItem(piece), set(firstPiecePlaced + i), send(gapFor(piece), 2)}});
    }
    return uses;
}

} // namespace

LevelRules rules() {
    // A copy, so the changes below stay with this level. The prefix matches the drawing's names,
    // as in "snow_mc.sObj3" for the iron key, item 3.
    Family family = familyF1;
    family.pickUpPrefix = "sObj";
    family.selection.packsAfterPickUp = false;
    return {
        .family = family,
        .strip = stripA,
        .itemCount = 13,
        .views = views(),
        .restore = restoreRoom(),
        .uses = uses(),
        .panels = {{matchbox,
                    "panel1_mc",
                    "close1_mc",
                    {onIcon(matchbox, {when(matchboxOpen, {frame(3)}), when(matchStruck, {frame(4)})})}}},
        .pickUpRules = {when(taken(rope), {show("hitn2")}),
                        once(matchboxDiscarded, taken(match), {removeItem(matchbox)})},
        .clips = clips(),
    };
}

} // namespace kelvaro::level1
