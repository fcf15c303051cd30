// LittleLevel's drawing, made for the family and strip asked for, and its taps.

#include "scene/little_level.h"

#include "fixture_drawing.h"

#include <gtest/gtest.h>

namespace kelvaro {

using namespace phrases;

namespace {

// Clips are named after the family's and variant's own names, so the scene finds what it looks up
// whichever pair is tested. Views reuse the same coordinates, as lock and the first pick-up do at
// (100, 100), because data-on ties each spot to its view.
DrawingPtr drawingFor(const Family& family, const StripVariant& variant) {
    std::string view;
    for (int id = 1; id <= 3; ++id) {
        view += spot(numbered(family.pickUpPrefix, id), 100 * id, 100, "data-on='bg1'");
    }
    view += spot("coin1", 100, 200, "data-on='bg1'") + spot("coin2", 200, 200, "data-on='bg1'") +
            spot("hit1", 400, 100, "data-on='bg1'") + spot("hit2", 500, 100, "data-on='bg1'") +
            spot("lock", 100, 100, "data-on='near'") + spot("slot", 200, 100, "data-on='near'") +
            spot("tile1", 300, 100, "data-on='near' data-frames='3'") +
            spot("tile2", 400, 100, "data-on='near' data-frames='3'") +
            spot(std::string(family.views.backButton), 0, 600);
    // The camera's picture, with a bell that the first hotspot hides, and its own back button
    view += "<g data-name='" + std::string(LittleLevel::scenery) +
            "' data-on='far'><rect width='1100' height='650' fill='#24305e'/>" + spot("bell", 600, 300) + "</g>" +
            spot("hit1", 600, 300, "data-on='far'") + spot("hit2", 200, 200, "data-on='far'") +
            spot(std::string(LittleLevel::sceneryBack), 0, 600, "data-on='far'");
    for (int n = 0; const std::string_view button : family.views.flipButtons) {
        view += spot(std::string(button), 1000, 100 * ++n);
    }
    // The set merges the two names when a family uses one blocker for both purposes, which would
    // otherwise be drawn twice. An empty name means that the family has no such blocker.
    for (const auto blocker : std::set{family.panels.blocker, family.animationBlocker}) {
        view += blocker.empty()
                    ? ""
                    : "<rect data-hit='' data-blocks='' data-hidden='' width='1100' height='720' data-name='" +
                          std::string(blocker) + "'/>";
    }
    std::string strip = "<g data-name='" + std::string(variant.strip) + "' transform='translate(1150 0)'>";
    // Slots 1 to 5 lie at 100 to 500, but slot 6 jumps to 1200, far below the 720 that the
    // blockers cover. The strip test computes the heights it expects with this same rule, so
    // change both together.
    for (int n = 1; n <= Strip::slotCount; ++n) {
        strip += "<g data-name='" + numbered("pos", n) + "' transform='translate(0 " +
                 std::to_string(n <= 5 ? 100 * n : 200 * n) + ")'/><g data-name='" + numbered(variant.iconPrefix, n) +
                 "' transform='translate(0 -500)'>" + spot("area", 0) + "<text data-name='count'/></g>";
    }
    strip += "</g>" + spot("prev_inv", 1150) + spot("next_inv", 1150, 600) +
             spot(std::string(variant.previousBlocker), 1150, 0, "data-blocks=''") +
             spot(std::string(variant.nextBlocker), 1150, 600, "data-blocks=''");
    // The panel waits at 1500, below the picture, until it is opened.
    const std::string panel = "<g data-name='panel' transform='translate(580 1500)'>" + spot("close", 0) + "</g>";
    return fixtureDrawing(view + strip + panel, "data-labels='bg1 near far side'");
}

} // namespace

// The shell is a child of the stage's root, so the stage must stay declared before shell_ in the
// class.
LittleLevel::LittleLevel(const Family& family, const StripVariant& variant)
    : shell_(stage.root().addChild("", fixtureDrawing("<g data-name='options'/><g data-name='ophide'/>"))) {
    // This comes before the level is added, so that a mistake made while the scene is being built
    // fails the test too.
    stage.onMistake([](const std::string& mistake) { ADD_FAILURE() << mistake; });
    // With flip buttons, the first leads from bg1 to side and the last leads back. Without them
    // neither view gets a flip, and nothing leads to side.
    const std::vector<std::string_view>& flips = family.views.flipButtons;
    const auto rules = std::make_shared<const LevelRules>(LevelRules{
        .family = family,
        .strip = variant,
        .itemCount = Strip::slotCount,
        .views = {{.label = "bg1",
                   .parent = "",
                   .entry = {pickUp(tool), pickUp(box), pickUp(spare), pickUpPieces(coins), viewHotspot("hit1", "near"),
                             viewHotspot("hit2", "far")},
                   .main = true,
                   .flip = flips.empty() ? std::nullopt : std::optional(Flip{flips.front(), "side"})},
                  {"near", "bg1", {useHotspot(lock), useHotspot(slot)}},
                  {.label = "far",
                   .parent = "bg1",
                   .entry = {phrases::tap(std::string(scenery) + ".bell", {set(bellRung)})},
                   .camera = Camera{.picture = scenery,
                                    .backButton = sceneryBack,
                                    .scales = {{1, 4}, {2, 2}},
                                    .onTap = {{1, {set(bellSeen)}}},
                                    .onArrival = {{2, {gotoView("near")}}}}},
                  {.label = "side",
                   .parent = "",
                   .entry = {},
                   .flip = flips.empty() ? std::nullopt : std::optional(Flip{flips.back(), "bg1"})}},
        .restore = {},
        .uses = {{tool, lock, {}, {set({"use1"}), blockerOn, after(1s, {blockerOff})}},
                 {spare, lock, {}, {scoreEscape, leaveLevel}},
                 {coins.item, slot, coins.complete, {spendPiece(coins)}}},
        .panels = {{box, "panel", "close"}},
        .hooks = {{tidy, {removeItem(box)}}},
        .orderSets = {{order, {{tool, 2, "count"}, {spare, 1, "count"}}}},
    });
    // The scene receives this object as its host while the constructor is still running. All
    // members are initialised by then, but the scene pointer stays null until the cast below.
    const Clip level = stage.root().addChild("level", drawingFor(family, variant), [&](const Clip& clip) {
        return std::make_unique<Scene>(clip, *this, rules);
    });
    // The clip was handed the scene as a unique pointer, so this one only borrows it.
    scene = dynamic_cast<Scene*>(level.behaviour());
}

void LittleLevel::tap(const Clip& clip) {
    // The middle is read once, before the press, so a clip that moves or hides when pressed still
    // gets its release at the same point.
    const Point middle = clip.bounds().centre();
    stage.press(middle);
    stage.release(middle);
}

void LittleLevel::tap(std::string_view path) {
    tap(scene->clip(path));
}

void LittleLevel::tapIcon(Item item) {
    tap(scene->strip().icon(item));
}

// Works for items 1 to 3, which have a numbered pick-up spot on bg1. The pieces are taken by
// tapping coin1 and coin2 instead.
void LittleLevel::take(Item item) {
    tap(numbered(scene->rules().family.pickUpPrefix, idOf(item)));
}

} // namespace kelvaro
