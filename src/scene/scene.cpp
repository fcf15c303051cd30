#include "scene/scene.h"

#include <algorithm>
#include <utility>

namespace kelvaro {

namespace {

class ScriptedClip : public Behaviour {
public:
    ScriptedClip(Clip clip, Scene& scene, const FrameTable& table)
        : clip_(std::move(clip)), scene_(scene), table_(table) {}

    void enterFrame(int frame) override {
        for (const auto& [frames, script] : table_) {
            if (frame >= frames.first && frame <= frames.last) {
                scene_.run(script, clip_);
            }
        }
    }

private:
    Clip clip_;
    Scene& scene_;
    const FrameTable& table_;
};

} // namespace

void wire(const Clip& clip, Gesture gesture, Action handler) {
    if (gesture == Gesture::Press) {
        clip.onPress(std::move(handler));
    } else {
        clip.onClick(std::move(handler));
    }
}

Scene::Scene(Clip level, LevelHost& host, std::shared_ptr<const LevelRules> rules)
    : level_(std::move(level)), host_(host), rules_(std::move(rules)),
      strip_(level_, rules_->strip, rules_->itemCount) {
    for (const Panel& panel : rules_->panels) {
        clip(panel.clip).expectAt({rules_->family.panelOpen});
    }
}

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

// Views

void Scene::enterFrame(int /*frame*/) {
    const View* entered = shownView();
    if (!entered) {
        return;
    }
    level_.hold();
    setBackButton(true);
    if (!entered->parent.empty()) {
        backarray_.push_back(entered->parent);
        expectView(entered->parent);
    }
    run(rules_->restore, level_);
    run(entered->entry, level_);
    if (const auto delay = rules_->family.startDelay; entered->main && delay) {
        level_.after(*delay, [this, entered] { startScene(*entered); });
    } else if (entered->main) {
        startScene(*entered);
    }
}

const View* Scene::shownView() const {
    const auto found = std::ranges::find(rules_->views, view(), &View::label);
    return found == rules_->views.end() ? nullptr : &*found;
}

void Scene::startScene(const View& mainView) {
    // A quick player has by now opened a panel or started an animation, whose blocker must stay.
    if (view() == mainView.label && !panelOpen()) {
        host_.ophide().hide();
        if (rules_->family.startClearsGlow) {
            strip_.fillnull();
        }
        if (rules_->family.startLowersBlocker) {
            setBlocker(false);
        }
        run(rules_->startRule, level_);
    }
    if (std::exchange(gameStart_, true)) {
        return;
    }
    host_.startTimer();
    for (int id = 1; id <= rules_->itemCount; ++id) {
        wire(strip_.icon(Item{id}), rules_->family.itemGesture, [this, id] { selectItem(Item{id}); });
    }
}

void Scene::goBack() {
    run(rules_->backRule, level_);
    if (!backarray_.empty()) {
        const std::string_view parent = backarray_.back();
        backarray_.pop_back();
        gotoView(parent);
    }
}

void Scene::setBackButton(bool shown) {
    if (!rules_->family.backButton.empty()) {
        const Clip button = clip(rules_->family.backButton);
        button.setVisible(shown && shownView() && !shownView()->parent.empty());
        wire(button, rules_->family.backGesture, [this] { goBack(); });
    }
}

void Scene::expectView(std::string_view label) {
    if (std::exchange(nextViewsFrom_, level_.frame()) != level_.frame()) {
        nextViews_.clear();
    }
    nextViews_.emplace_back(label);
    level_.expectFrames(nextViews_);
}

void Scene::setBlocker(bool up) {
    const Family& family = rules_->family;
    if (family.animationBlocker.empty()) {
        setBackButton(!up);
    } else {
        clip(family.animationBlocker).setVisible(up || (panelOpen() && family.animationBlocker == family.panelBlocker));
    }
}

// Taking

void Scene::offer(const Clip& clip, Item item) {
    std::erase_if(offers_, [&](const auto& offer) { return !offer.second.exists() || offer.second == clip; });
    offers_.emplace_back(item, clip);
    wire(clip, rules_->family.itemGesture, [this, item] { pickUp(item); });
    if (isSet(takenFlag(item))) {
        clip.hide();
    }
}

void Scene::offerPiece(const Clip& clip, const Pieces& pieces, int piece) {
    clip.onPress([this, clip, pieces, piece] {
        clip.hide();
        pickUpPiece(pieces, piece);
    });
    if (isSet(pieces.firstPiece + piece)) {
        clip.hide();
    }
}

void Scene::pickUp(Item item) {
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
    run(rules_->pickUpRules, level_);
    strip_.addstorage(item);
    if (rules_->family.packsAfterPickUp) {
        strip_.move_inv();
    }
}

void Scene::pickUpPiece(const Pieces& pieces, int piece) {
    set(pieces.firstPiece + piece);
    if (countPieces(pieces, +1) == pieces.count) {
        set(pieces.complete);
    }
    if (!pieces.markPrefix.empty()) {
        strip_.icon(pieces.item).child(pieces.markPrefix, piece + 1).setAlpha(1);
    }
    strip_.addstorage(pieces.item);
    strip_.move_inv();
}

void Scene::spendPiece(const Pieces& pieces) {
    if (countPieces(pieces, -1) == 0) {
        removeItem(pieces.item);
    }
}

int Scene::countPieces(const Pieces& pieces, int change) {
    const int count = state_.numbers[std::string(pieces.counter)] += change;
    if (!pieces.countField.empty()) {
        strip_.icon(pieces.item).child(pieces.countField).setText(std::to_string(count));
    }
    return count;
}

// Selecting and examining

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

void Scene::openPanel(const Panel& panel) {
    openPanel_ = &panel;
    host_.ophide().show();
    clip(rules_->family.panelBlocker).show();
    strip_.icon(panel.item).hide();
    clip(panel.clip).show();
    slide(panel, rules_->family.panelOpen);
    if (!rules_->family.keepsSelection) {
        dropSelection();
    }
    clip(panel.clip).child(panel.closeButton).onClick([this, &panel] { closePanel(panel); });
}

void Scene::closePanel(const Panel& panel) {
    // The button is still on the screen while the panel slides away, and must not close whatever comes next.
    clip(panel.clip).child(panel.closeButton).unwire();
    openPanel_ = nullptr;
    strip_.fillnull();
    host_.ophide().hide();
    clip(rules_->family.panelBlocker).hide();
    if (!rules_->family.keepsSelection) {
        dropSelection();
    }
    run(panel.onClose, level_);
    showIcon(panel.item);
    slide(panel, rules_->family.panelClosed);
}

void Scene::slide(const Panel& panel, Point to) {
    clip(panel.clip).tween({.duration = rules_->family.panelSlide, .x = to.x, .y = to.y});
}

// Using

std::string Scene::hotspotName(Target target) const {
    return target.name.empty() ? Flag{rules_->family.usePrefix, target.number}.name() : std::string(target.name);
}

void Scene::wireUseHotspot(const Clip& hotspot, Gesture gesture) {
    wire(hotspot, gesture, [this, name = hotspot.name()] { useItem(name); });
}

void Scene::useItem(const std::string& hotspot) {
    const Item item = selected_;
    if (item == Item::None) {
        return;
    }
    bool matched = false;
    for (const UseRule& rule : rules_->uses) {
        if (rule.item == item && hotspotName(rule.target) == hotspot && rule.gate.holds(*this)) {
            matched = true;
            run(rule.effects, level_);
        }
    }
    if (!rules_->family.keepsSelection) {
        endUse();
    } else if (matched) {
        strip_.fillnull();
    }
}

void Scene::endUse() {
    strip_.fillnull();
    dropSelection();
}

void Scene::removeItem(Item item) {
    strip_.remove(item);
    if (item == selected_ && !rules_->family.keepsSelection) {
        dropSelection();
    }
}

void Scene::showIcon(Item item) {
    if (strip_.slotOf(item) != 0) {
        strip_.icon(item).show();
    }
}

void Scene::callHook(std::string_view name) {
    run(rules_->hooks.at(name), level_);
}

// The end

void Scene::scoreEscape() {
    host_.options().hide();
    host_.scoreFunc();
    host_.incFunc();
}

void Scene::tweeningFunc() {
    const auto leave = [this] {
        host_.stopTimer();
        host_.gotoPage(pages::levelComplete);
    };
    if (rules_->family.leaveDelay > Time{0}) {
        level_.after(rules_->family.leaveDelay, leave);
    } else {
        leave();
    }
}

} // namespace kelvaro
