// The stage: the pointer to the topmost tap area, the clock to the timers and tweens, the tree to the draw list.

#include "display/stage.h"

#include "display/node.h"
#include "display/traversal.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelvaro {

namespace {

// Turns pointer events and the passing of time into calls on clips. Each event runs inside
// dispatch(), which frees removed nodes only when the outermost event ends, so plain node pointers
// stay usable throughout a handler. The pointer position is stored and the dragged clip moved
// before listeners are looked up, so they are found in the new layout. Time advances from timer to
// timer, with tweens brought up to date before each action.
void fire(Node* node, PointerEvent event) {
    // Called on a copy, so that a handler may rewire or unwire its own clip.
    if (const Action handler = node && !node->removed ? node->handler(event) : nullptr) {
        handler();
    }
}

} // namespace

Stage::Stage() {
    const DrawingPtr empty = emptyDrawing();
    // The node holds only a reference to the symbol, so it is given the drawing that owns it too.
    root_ = Node::build(*this, nullptr, "", empty, *empty->root);
}

Stage::~Stage() {
    // This leaves the root in graveyard_, which is declared last and so destroyed first, while the
    // scheduler and the lists still exist.
    root_->remove();
    root_.reset();
}

Clip Stage::root() const {
    return root_->clip();
}

void Stage::press(Point at) {
    dispatch([&] {
        pointer_ = at;
        carryDragged();
        // Noted before the press handler runs, since that may rearrange the clips.
        Node* clickable = listenerAtPointer(PointerEvent::Click);
        clickCandidate_ = clickable ? clickable->clip() : Clip();
        fire(listenerAtPointer(PointerEvent::Press), PointerEvent::Press);
    });
}

void Stage::move(Point to) {
    dispatch([&] {
        pointer_ = to;
        carryDragged();
        fire(listenerAtPointer(PointerEvent::Move), PointerEvent::Move);
        tellFollowers(&Follower::move);
    });
}

void Stage::release(Point at) {
    dispatch([&] {
        pointer_ = at;
        carryDragged();
        const Clip pressed = std::exchange(clickCandidate_, {});
        // Looked up before the release handlers can change what lies under the pointer. The click
        // itself comes last, and only if the press found the same clip; fire() skips it if that
        // clip has been removed meanwhile.
        Node* clickable = listenerAtPointer(PointerEvent::Click);
        fire(listenerAtPointer(PointerEvent::Release), PointerEvent::Release);
        tellFollowers(&Follower::release);
        if (clickable && clickable->clip() == pressed) {
            fire(clickable, PointerEvent::Click);
        }
    });
}

void Stage::losePointer() {
    dispatch([&] {
        clickCandidate_ = {};
        dragged_ = nullptr;
        tellFollowers(&Follower::release);
    });
}

void Stage::advanceTo(Time time) {
    // takeDue() sets the clock to each timer's own due time, so an action sees the tweens as they
    // stood at that moment.
    while (const auto action = scheduler_.takeDue(time)) {
        applyTweens();
        dispatch(*action);
    }
    applyTweens();
}

void Stage::dispatch(const Action& event) {
    const auto leave = [](Stage* stage) {
        if (--stage->eventDepth_ == 0) {
            stage->graveyard_.clear();
        }
    };
    ++eventDepth_;
    // The guard lowers the depth even when the event throws. A nested event leaves the graveyard
    // alone, because the outer one may still be using those nodes.
    const std::unique_ptr<Stage, decltype(leave)> scope(this, leave);
    event();
}

DrawList Stage::drawList() const {
    std::vector<const Node*> moving{dragged_};
    std::ranges::transform(tweens_, std::back_inserter(moving), &RunningTween::node);
    return drawListOf(*root_, moving);
}

Upcoming Stage::upcoming() const {
    return upcomingOf(*root_);
}

DrawList Stage::resting() const {
    return restingOf(*root_);
}

std::vector<TapArea> Stage::tapAreas() const {
    std::vector<TapArea> areas;
    for (LiveArea& area : liveAreasOf(*root_)) {
        areas.push_back({area.owner->clip(), std::move(area.outline), area.window});
    }
    return areas;
}

Clip Stage::hit(Point at) const {
    Node* owner = ownerAt(*root_, at);
    return owner ? owner->clip() : Clip();
}

void Stage::reportMistake(const std::string& mistake) const {
    if (onMistake_) {
        onMistake_(mistake);
    }
}

Node* Stage::listenerAtPointer(PointerEvent event) const {
    for (Node* node = ownerAt(*root_, pointer_); node; node = node->parent) {
        if (node->handler(event)) {
            return node;
        }
        // Tested after the handler, so a blocking clip hears its own events but its ancestors do
        // not.
        if (node->symbol.blocks) {
            break;
        }
    }
    return nullptr;
}

void Stage::tellFollowers(Action Follower::*handler) {
    // Works on a copy, because handlers may add or drop followers. One that has been dropped
    // during the round is skipped.
    for (const Follower& follower : std::vector(followers_)) {
        const bool stillFollows = std::ranges::count(followers_, follower.node, &Follower::node) > 0;
        if (stillFollows && follower.*handler) {
            (follower.*handler)();
        }
    }
}

void Stage::follow(Node& node, Action move, Action release) {
    // A node has at most one entry, and passing two empty actions just ends its following.
    std::erase_if(followers_, [&](const Follower& follower) { return follower.node == &node; });
    if (move || release) {
        followers_.push_back({&node, std::move(move), std::move(release)});
    }
}

void Stage::carryDragged() {
    if (dragged_) {
        // If the space has no inverse, inverse() gives the identity and the pointer's stage
        // position is used as it is.
        dragged_->placement.position = spaceOf(*dragged_).inverse()(pointer_);
    }
}

void Stage::startTween(Node& node, Tween tween) {
    // Rivals go first, so two tweens never write the same property. The new one starts from
    // wherever they left the node.
    stopTweens(node, &tween);
    const auto running = tweens_.insert(tweens_.end(), {&node, std::move(tween), now(), node.placement, node.alpha, 0});
    if (const auto length = running->tween.length()) {
        // The captured iterator stays valid while other tweens come and go, since this is a list.
        // Whatever erases this tween early must cancel this timer too, as stopTweens() does.
        running->completion = scheduler_.start(&node, *length, false, [this, running] {
            // Moved out because erasing destroys the tween. The erasing comes first so that the
            // callback can start another tween on the same clip.
            const Action onComplete = std::move(running->tween.onComplete);
            tweens_.erase(running);
            if (onComplete) {
                onComplete();
            }
        });
    }
    applyTweens();
}

void Stage::stopTweens(const Node& node, const Tween* rival) {
    std::erase_if(tweens_, [&](const RunningTween& running) {
        const bool stops = running.node == &node && (!rival || rival->sharesPropertyWith(running.tween));
        if (stops) {
            scheduler_.cancel(running.completion);
        }
        return stops;
    });
}

void Stage::applyTweens() {
    for (const auto& [node, tween, start, from, fromAlpha, completion] : tweens_) {
        const auto apply = [t = tween.progress(now() - start)](double& value, double first,
                                                               std::optional<double> last) {
            // Properties that the tween does not name are left alone. The rest are worked out from
            // the stored start, not the current value: from 100 to 300 at progress 0.25 gives 150.
            if (last) {
                value = std::lerp(first, *last, t);
            }
        };
        apply(node->placement.position.x, from.position.x, tween.x);
        apply(node->placement.position.y, from.position.y, tween.y);
        apply(node->placement.scale.x, from.scale.x, tween.scaleX);
        apply(node->placement.scale.y, from.scale.y, tween.scaleY);
        apply(node->alpha, fromAlpha, tween.alpha);
    }
}

void Stage::forget(const Node& node) {
    // Timers, tweens, followers and the drag all hold plain pointers to nodes, so each must let go
    // before the node is freed. Any new member that stores such a pointer has to be cleared here
    // as well.
    scheduler_.cancelAllOf(&node);
    stopTweens(node, nullptr);
    std::erase_if(followers_, [&](const Follower& follower) { return follower.node == &node; });
    if (dragged_ == &node) {
        dragged_ = nullptr;
    }
}

} // namespace kelvaro
