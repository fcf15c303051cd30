// The names that a level's views, uses, panels and frame tables mention, gathered for checking.

#include "scene/level_rules.h"

#include "scene/phrases.h"

#include <ranges>

namespace kelvaro {

namespace {

using Kind = Mention::Kind;

Mention child(std::string_view path) {
    return {Kind::Child, std::string(path)};
}

Mention view(std::string_view label) {
    return {Kind::View, std::string(label)};
}

void add(Mentions& mentions, const Script& script) {
    addMentions(mentions, mentionsOf(script));
}

Mentions mentionsOf(const View& view) {
    // The parameter hides the function `view`, so the call has to be qualified.
    Mentions mentions{kelvaro::view(view.label)};
    if (!view.parent.empty()) {
        mentions.push_back(kelvaro::view(view.parent));
    }
    add(mentions, view.entry);
    if (view.flip) {
        mentions.insert(mentions.end(), {child(view.flip->button), kelvaro::view(view.flip->to)});
    }
    if (const auto& camera = view.camera) {
        mentions.insert(mentions.end(), {child(camera->picture), child(camera->backButton)});
        // Only the hotspot numbers matter here; each is joined to the camera's prefix to give the
        // clip's name.
        for (const int hotspot : std::views::keys(camera->scales)) {
            mentions.push_back(child(phrases::numbered(camera->hotspotPrefix, hotspot)));
        }
        // Taking addresses avoids copying the two tables, and requires them to be of the same
        // type.
        for (const auto* scripts : {&camera->onTap, &camera->onArrival}) {
            for (const Script& script : std::views::values(*scripts)) {
                add(mentions, script);
            }
        }
        add(mentions, camera->atRest);
    }
    return mentions;
}

} // namespace

// Walks the level's rules and returns a new list, changing nothing. A name in a field that is not
// visited here goes unchecked, so a new field that holds names needs its own lines.
Mentions LevelRules::mentions() const {
    Mentions mentions;
    // Some of these may be empty: `familyF2` has no animation blocker, and an empty name would be
    // looked up as a child. Repeats are kept, so `familyF1` gives "panel_stop_mc" twice.
    for (const std::string_view name : {family.views.backButton, family.panels.blocker, family.animationBlocker,
                                        strip.strip, strip.nextBlocker, strip.previousBlocker}) {
        if (!name.empty()) {
            mentions.push_back(child(name));
        }
    }
    for (const View& view : views) {
        addMentions(mentions, mentionsOf(view));
    }
    for (const Script* script : {&restore, &pickUpRules, &backRule, &startRule}) {
        add(mentions, *script);
    }
    for (const UseRule& use : uses) {
        mentions.push_back({Kind::Icon, {}, idOf(use.item)});
        // A target has either a number or a whole name, so both go into the mention.
        mentions.push_back({Kind::UseHotspot, std::string(use.target.name), use.target.number});
        addMentions(mentions, use.gate.mentions());
        add(mentions, use.effects);
    }
    for (const Panel& panel : panels) {
        // The close button lies inside the panel's clip, so its path is the two names joined by a
        // dot.
        mentions.insert(mentions.end(), {{Kind::Icon, {}, idOf(panel.item)},
                                         child(panel.clip),
                                         child(std::string(panel.clip) + '.' + std::string(panel.closeButton))});
        add(mentions, panel.onOpen);
        add(mentions, panel.onClose);
        addMentions(mentions, panel.opens.mentions());
        // This condition is optional, unlike `opens`, and must be tested before it is
        // dereferenced.
        if (panel.leavesWhen) {
            addMentions(mentions, panel.leavesWhen->mentions());
        }
    }
    // Only the scripts are searched; the names that the hooks are stored under add no mention.
    for (const Script& hook : std::views::values(hooks)) {
        add(mentions, hook);
    }
    for (const OrderSet& orderSet : orderSets) {
        // Mentions the set by its own name, which is not a clip; its members add their icons and
        // rank fields.
        mentions.push_back({Kind::OrderSetWritten, std::string(orderSet.name)});
        for (const OrderSet::Member& member : orderSet.members) {
            mentions.insert(mentions.end(), {{Kind::Icon, {}, idOf(member.item)}, child(member.rankField)});
        }
    }
    // Each clip has a table of its own, so the scripts are two levels down.
    for (const FrameTable& table : std::views::values(clips)) {
        for (const FrameScript& frames : table) {
            add(mentions, frames.script);
        }
    }
    return mentions;
}

} // namespace kelvaro
