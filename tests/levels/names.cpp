// Collects the names that a level's drawing declares, and those its rules use that nothing gives.

#include "levels/names.h"

#include "display/symbol.h"
#include "scene/phrases.h"

#include <algorithm>
#include <ranges>

namespace kelvaro {

namespace {

using Kind = Mention::Kind;

// Walks the symbol tree depth first. `seen` must be one set for a whole drawing: it keeps a symbol
// that is placed many times from being walked again, and it ends the walk if a symbol is met
// inside itself.
void collect(const Symbol& symbol, DrawnNames& names, std::set<const Symbol*>& seen) {
    if (!seen.insert(&symbol).second) {
        return;
    }
    if (!symbol.className.empty()) {
        names.classes.insert(symbol.className);
    }
    // `std::get` throws if a layer in `children` holds anything but a `Child`. The name goes in
    // before the recursion, so a symbol placed twice, under two names, gives both names although
    // its contents are walked once.
    for (const Layer* layer : symbol.children) {
        const auto& child = std::get<Layer::Child>(layer->content);
        names.clips.insert(child.name);
        collect(*child.symbol, names, seen);
    }
}

} // namespace

// The root, the scripted symbols and the exported ones share one `seen`. An exported class is
// recorded from its key as well, so it counts even when its symbol was already walked or has no
// class name of its own.
DrawnNames::DrawnNames(const Drawing& drawing) {
    std::set<const Symbol*> seen;
    collect(*drawing.root, *this, seen);
    for (const auto& symbol : drawing.scripted) {
        collect(*symbol, *this, seen);
    }
    for (const auto& [className, symbol] : drawing.exported) {
        classes.insert(className);
        collect(*symbol, *this, seen);
    }
    // Only the root's frame labels count as views; labels inside nested symbols are left out.
    views.insert(drawing.root->labels.begin(), drawing.root->labels.end());
}

// Works in two passes: it first gathers every mention from rules and rows, then checks each
// against what the drawing or another mention gives. So the order doesn't matter, and a flag that
// only a puzzle row sets still satisfies a rule that reads it. The result is sorted, and a name
// missing in several places appears once for its kind.
std::set<std::string> unknownNames(const LevelRules& rules, const std::vector<PuzzleRow>& puzzles,
                                   const DrawnNames& drawn) {
    Mentions mentions = rules.mentions();
    for (const PuzzleRow& row : puzzles) {
        addMentions(mentions, mentionsOf(row));
    }
    const Family& family = rules.family;
    const auto taken = [&](int id) { return phrases::numbered(family.takenPrefix, id); };
    const auto named = [&](Kind kind) {
        std::set<std::string, std::less<>> names;
        for (const Mention& mention : mentions) {
            // Picking up or being given item n also sets its taken flag, though no rule says so.
            // Without this branch a `Taken` mention would be reported unless a rule set that flag
            // by name.
            if (mention.kind == kind) {
                names.insert(mention.name);
            } else if (kind == Kind::FlagSet && (mention.kind == Kind::PickUp || mention.kind == Kind::Given)) {
                names.insert(taken(mention.number));
            }
        }
        return names;
    };
    const auto flagsSet = named(Kind::FlagSet);
    const auto orderSetsWritten = named(Kind::OrderSetWritten);
    const auto stored = named(Kind::StoredWritten);
    // Each part of a dotted path must be some clip's name, but the nesting isn't checked: "a.b"
    // passes when clips "a" and "b" exist anywhere in the drawing. An empty path has no parts, so
    // it passes.
    const auto isClip = [&](std::string_view path) {
        return std::ranges::all_of(std::views::split(path, '.'), [&](const auto& part) {
            return drawn.clips.contains(std::string_view(part.begin(), part.end()));
        });
    };

    std::set<std::string> unknown;
    const auto expect = [&](bool known, std::string_view what, const std::string& name) {
        if (!known) {
            unknown.insert(std::string(what) + ' ' + name);
        }
    };
    for (const Mention& mention : mentions) {
        switch (mention.kind) {
        case Kind::View: expect(drawn.views.contains(mention.name), "view", mention.name); break;
        case Kind::Child: expect(isClip(mention.name), "clip", mention.name); break;
        case Kind::PickUp: {
            const std::string name = phrases::numbered(family.pickUpPrefix, mention.number);
            expect(isClip(name), "clip", name);
            break;
        }
        case Kind::UseHotspot: {
            const std::string name =
                mention.name.empty() ? phrases::numbered(family.usePrefix, mention.number) : mention.name;
            expect(isClip(name), "clip", name);
            break;
        }
        // A given item counts twice: above as setting its taken flag, and here as needing an icon
        // in the strip.
        case Kind::Icon:
        case Kind::Given: {
            const std::string name = phrases::numbered(rules.strip.iconPrefix, mention.number);
            expect(isClip(name), "clip", name);
            break;
        }
        case Kind::Hook:
            expect(std::ranges::count(rules.hooks, mention.name, [](const auto& hook) { return hook.first.name; }) > 0,
                   "hook", mention.name);
            break;
        case Kind::FlagRead: expect(flagsSet.contains(mention.name), "flag", mention.name); break;
        case Kind::Taken: expect(flagsSet.contains(taken(mention.number)), "flag", taken(mention.number)); break;
        case Kind::OrderSetRead: expect(orderSetsWritten.contains(mention.name), "order set", mention.name); break;
        case Kind::StoredRead: expect(stored.contains(mention.name), "stored number", mention.name); break;
        // These kinds are what the reads are checked against, so nothing is expected of them.
        case Kind::FlagSet:
        case Kind::OrderSetWritten:
        case Kind::StoredWritten: break;
        }
    }
    for (const std::string_view className : std::views::keys(rules.clips)) {
        expect(drawn.classes.contains(className), "class", std::string(className));
    }
    for (const PuzzleRow& row : puzzles) {
        expect(drawn.classes.contains(row.className), "class", std::string(row.className));
    }
    return unknown;
}

} // namespace kelvaro
