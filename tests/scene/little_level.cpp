#include "scene/little_level.h"

#include "fixture_drawing.h"

#include <gtest/gtest.h>

namespace kelvaro {

using namespace phrases;

namespace {

DrawingPtr drawingFor(const Family& family, const StripVariant& variant) {
    std::string view;
    for (int id = 1; id <= 3; ++id) {
        view += spot(numbered(family.pickUpPrefix, id), 100 * id, 100, "data-on='bg1'");
    }
    view += spot("coin1", 100, 200, "data-on='bg1'") + spot("coin2", 200, 200, "data-on='bg1'") +
            spot("hit1", 400, 100, "data-on='bg1'") + spot("lock", 100, 100, "data-on='near'") +
            spot("slot", 200, 100, "data-on='near'") + spot(std::string(family.backButton), 0, 600);
    for (const auto blocker : std::set{family.panelBlocker, family.animationBlocker}) {
        view += blocker.empty()
                    ? ""
                    : "<rect data-hit='' data-blocks='' data-hidden='' width='1100' height='720' data-name='" +
                          std::string(blocker) + "'/>";
    }
    std::string strip = "<g data-name='" + std::string(variant.strip) + "' transform='translate(1150 0)'>";
    for (int n = 1; n <= Strip::slotCount; ++n) {
        strip += "<g data-name='" + numbered("pos", n) + "' transform='translate(0 " +
                 std::to_string(n <= 5 ? 100 * n : 200 * n) + ")'/><g data-name='" + numbered(variant.iconPrefix, n) +
                 "' transform='translate(0 -500)'>" + spot("area", 0) + "<text data-name='count'/></g>";
    }
    strip += "</g>" + spot("prev_inv", 1150) + spot("next_inv", 1150, 600) +
             spot(std::string(variant.previousBlocker), 1150, 0, "data-blocks=''") +
             spot(std::string(variant.nextBlocker), 1150, 600, "data-blocks=''");
    const std::string panel = "<g data-name='panel' transform='translate(580 1500)'>" + spot("close", 0) + "</g>";
    return fixtureDrawing(view + strip + panel, "data-labels='bg1 near'");
}

} // namespace

LittleLevel::LittleLevel(const Family& family, const StripVariant& variant)
    : shell_(stage.root().addChild("", fixtureDrawing("<g data-name='options'/><g data-name='ophide'/>"))) {
    stage.onMistake([](const std::string& mistake) { ADD_FAILURE() << mistake; });
    const auto rules = std::make_shared<const LevelRules>(LevelRules{
        .family = family,
        .strip = variant,
        .itemCount = Strip::slotCount,
        .views = {{"bg1",
                   "",
                   {pickUp(tool), pickUp(box), pickUp(spare), pickUpPieces(coins), viewHotspot("hit1", "near")},
                   true},
                  {"near", "bg1", {useHotspot(lock), useHotspot(slot)}}},
        .restore = {},
        .uses = {{tool, lock, {}, {set({"use1"}), blockerOn, after(1s, {blockerOff})}},
                 {spare, lock, {}, {scoreEscape, leaveLevel}},
                 {coins.item, slot, coins.complete, {spendPiece(coins)}}},
        .panels = {{box, "panel", "close"}},
    });
    const Clip level = stage.root().addChild("level", drawingFor(family, variant), [&](const Clip& clip) {
        return std::make_unique<Scene>(clip, *this, rules);
    });
    scene = dynamic_cast<Scene*>(level.behaviour());
}

void LittleLevel::tap(const Clip& clip) {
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

void LittleLevel::take(Item item) {
    tap(numbered(scene->rules().family.pickUpPrefix, idOf(item)));
}

} // namespace kelvaro
