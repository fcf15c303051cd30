// Selecting an item in the strip, and using it on a hotspot.

#include "scene/scene.h"

#include <algorithm>

namespace kelvaro {

// Selecting an item makes it glow and may open its panel; a tap on a wired hotspot then runs the
// use rules for the selected item. Both share selected_ and the strip's glow.
void Scene::selectItem(Item item) {
    if (selected_ != Item::None) {
        strip_.fillnull();
    }
    selected_ = item;
    strip_.glow(item);
    const auto panel = std::ranges::find(rules_->panels, item, &Panel::item);
    if (panel != rules_->panels.end() && !panelOpen() && panel->opens.holds(*this)) {
        openPanel(*panel);
    }
}

std::string Scene::hotspotName(Target target) const {
    return target.name.empty() ? Flag{family().usePrefix, target.number}.name() : std::string(target.name);
}

void Scene::wireUseHotspot(const Clip& hotspot, Gesture gesture) {
    wire(hotspot, gesture, [this, name = hotspot.name()] { useItem(name); });
}

void Scene::useItem(const std::string& hotspot) {
    // Kept as a copy, since an effect may drop the selection while the rules are still being
    // matched.
    const Item item = selected_;
    if (item == Item::None) {
        return;
    }
    bool matched = false;
    for (const UseRule& rule : rules_->uses) {
        // Gates are tested as the loop reaches them, so an earlier rule's effects can open or shut
        // a later one.
        if (rule.item == item && hotspotName(rule.target) == hotspot && rule.gate.holds(*this)) {
            matched = true;
            run(rule.effects, level_);
        }
    }
    if (!family().selection.keepsSelection) {
        endUse();
    } else if (matched) {
        // The item stays selected without its glow; a miss leaves the glow too.
        strip_.fillnull();
    }
}

void Scene::endUse() {
    strip_.fillnull();
    dropSelection();
}

} // namespace kelvaro
