// The scene's core: scripted clips, the blocker, taking items and pieces, order sets, hooks and the escape.

#include "scene/scene.h"

#include "host/pages.h"

#include <algorithm>
#include <utility>

namespace kelvaro {

namespace {

// Plays a level by running the scripts that its rules supply: one per matching row of a clip's
// frame table on entering a frame, others after a pick-up or by hook name. Taking goes from a
// wired clip to pickUp or pickUpPiece, which record it in the flags of state_, then to takeInto,
// which runs the pick-up rules and fills the strip. Those flags outlast the clips, so a clip wired
// again after its item was taken is hidden. The escape is scored and left through the host.
class ScriptedClip : public Behaviour {
public:
    ScriptedClip(Clip clip, Scene& scene, const FrameTable& table)
        : clip_(std::move(clip)), scene_(scene), table_(table) {}

    void enterFrame(int frame) override {
        // Both ends of a row count, and overlapping rows all run, in table order. With rows 1 to 5
        // and 5, frame 5 runs both.
        for (const auto& [frames, script] : table_) {
            if (frame >= frames.first && frame <= frames.last) {
                scene_.run(script, clip_);
            }
        }
    }

private:
    Clip clip_;
    Scene& scene_;
    // Refers into the scene's rules, so this behaviour must not outlive the scene that holds them.
    const FrameTable& table_;
};

} // namespace

// The strip is built from level_ and rules_, gestures() included, so both must stay declared
// before strip_ in the class. The rules must not be null.
Scene::Scene(Clip level, LevelHost& host, std::shared_ptr<const LevelRules> rules)
    : level_(std::move(level)), host_(host), rules_(std::move(rules)),
      strip_(level_, rules_->strip, rules_->itemCount, gestures().pageArrows) {
    for (const Panel& panel : rules_->panels) {
        clip(panel.clip).expectAt({family().panels.open});
    }
}

// Frame tables win over puzzles of the same name. The factory keeps this scene and an iterator
// into its rules, so it is good only while the scene lives.
BehaviourFactory Scene::findClass(std::string_view className) {
    if (const auto found = rules_->clips.find(className); found != rules_->clips.end()) {
        return [this, found](const Clip& clip) { return std::make_unique<ScriptedClip>(clip, *this, found->second); };
    }
    return rules_->findPuzzle ? rules_->findPuzzle(className, *this) : nullptr;
}

void Scene::run(const Script& script, const Clip& actor) {
    for (const Phrase& phrase : script) {
        phrase(*this, actor);
    }
}

void Scene::setBlocker(bool up) {
    if (family().animationBlocker.empty()) {
        setBackButton(!up);
    } else {
        // Panels may share this blocker. Lowering it while one is open then leaves it up, or the
        // panel would lose its cover.
        clip(family().animationBlocker)
            .setVisible(up || (panelOpen() && family().animationBlocker == family().panels.blocker));
    }
}

// Taking

void Scene::offer(const Clip& clip, Item item) {
    // Drops clips that are gone and an earlier offer of this same clip, so offering again does not
    // pile up entries.
    std::erase_if(offers_, [&](const auto& offer) { return !offer.second.exists() || offer.second == clip; });
    offers_.emplace_back(item, clip);
    wire(clip, gestures().pickUps, [this, item] { pickUp(item); });
    if (isSet(takenFlag(item))) {
        clip.hide();
    }
}

void Scene::offerPiece(const Clip& clip, const Pieces& pieces, int piece) {
    // The handler keeps its own copy of the pieces and hides the clip itself, as pickUpPiece is
    // told only the number.
    wire(clip, gestures().pickUps, [this, clip, pieces, piece] {
        clip.hide();
        pickUpPiece(pieces, piece);
    });
    if (isSet(pieces.firstPiece + piece)) {
        clip.hide();
    }
}

void Scene::pickUp(Item item) {
    // The taken flag, not the strip, decides: an item used up and removed since cannot be taken
    // twice.
    if (isSet(takenFlag(item))) {
        return;
    }
    // Two clips may offer one item at once, in a panel and on its icon.
    for (const auto& [offered, clip] : offers_) {
        if (offered == item) {
            clip.hide();
        }
    }
    set(takenFlag(item));
    rankInOrderSet(item);
    takeInto(item);
}

void Scene::pickUpPiece(const Pieces& pieces, int piece) {
    if (isSet(pieces.firstPiece + piece)) {
        return;
    }
    set(pieces.firstPiece + piece);
    // The counter has spent pieces taken off, so it tells how many are held now. With a count of
    // 3, the flag is set as the third is held.
    if (countPieces(pieces, +1) == pieces.count) {
        set(pieces.complete);
    }
    if (const auto* marks = std::get_if<Pieces::MarkEach>(&pieces.shown)) {
        // Pieces count from 0 but marks from 1: with firstPiece 10, piece 2 has flag 12 and mark
        // 3.
        strip_.icon(pieces.item).child(marks->prefix, piece + 1).setAlpha(1);
    }
    // Every piece comes through here, but addstorage ignores an item already in the strip, so they
    // share one slot.
    takeInto(pieces.item);
}

/// What every pick-up ends with, be it of an item or of a piece.
void Scene::takeInto(Item item) {
    // The rules run before the item is stored, yet after its flags are set, so they can test those
    // flags.
    run(rules_->pickUpRules, level_);
    strip_.addstorage(item);
    if (family().selection.packsAfterPickUp) {
        strip_.move_inv();
    }
}

void Scene::rankInOrderSet(Item item) {
    for (const OrderSet& orderSet : rules_->orderSets) {
        const auto member = std::ranges::find(orderSet.members, item, &OrderSet::Member::item);
        if (member == orderSet.members.end()) {
            continue;
        }
        std::vector<int>& order = state_.orderSets[std::string(orderSet.name)];
        // Members with the same symbol share one place. Taking symbols 4, 7 and 4 leaves the order
        // 4, 7, and the third icon shows rank 1.
        if (std::ranges::count(order, member->symbol) == 0) {
            order.push_back(member->symbol);
        }
        const Clip icon = strip_.icon(item);
        if (orderSet.rankedFrame != 0) {
            icon.gotoFrame(orderSet.rankedFrame);
        }
        icon.child(member->rankField)
            .setText(std::to_string(std::ranges::find(order, member->symbol) - order.begin() + 1));
    }
}

void Scene::spendPiece(const Pieces& pieces) {
    if (countPieces(pieces, -1) == 0) {
        removeItem(pieces.item);
    }
}

// Returns the new total, which callers compare with the full count or with zero. Only the CountIn
// display is refreshed here; single marks are lit in pickUpPiece.
int Scene::countPieces(const Pieces& pieces, int change) {
    const int count = state_.numbers[std::string(pieces.counter)] += change;
    if (const auto* field = std::get_if<Pieces::CountIn>(&pieces.shown)) {
        strip_.icon(pieces.item).child(field->field).setText(std::to_string(count));
    }
    return count;
}

void Scene::removeItem(Item item) {
    strip_.remove(item);
    if (item == selected_ && !family().selection.keepsSelection) {
        dropSelection();
    }
}

void Scene::showIcon(Item item) {
    if (strip_.slotOf(item) != 0) {
        strip_.icon(item).show();
    }
}

// An unknown name is reported as a mistake and runs nothing.
void Scene::callHook(std::string_view name) {
    const auto hook = std::ranges::find(rules_->hooks, name, [](const auto& hook) { return hook.first.name; });
    if (hook == rules_->hooks.end()) {
        level_.reportMistake("no clean-up hook \"" + std::string(name) + '"');
        return;
    }
    run(hook->second, level_);
}

// The end

void Scene::scoreEscape() {
    host_.options().hide();
    host_.scoreFunc();
    host_.incFunc();
}

void Scene::tweeningFunc() {
    // The timer stops on leaving, so it runs on through any delay.
    const auto leave = [this] {
        host_.stopTimer();
        host_.gotoPage(pages::levelComplete);
    };
    if (family().leaveDelay > Time{0}) {
        level_.after(family().leaveDelay, leave);
    } else {
        leave();
    }
}

} // namespace kelvaro
