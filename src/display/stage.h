// Stage, the tree of clips with its clock and its pointer, which takes events and gives what to paint.

#pragma once

#include "display/clip.h"

#include <list>

namespace kelvaro {

enum class PointerEvent;

/// Somewhere that takes the pointer, on the stage.
struct TapArea {
    Clip owner; ///< The innermost clip around it that is wired or blocks.
    Polygon outline;
    Rect window;

    [[nodiscard]] bool contains(Point p) const { return window.contains(p) && kelvaro::contains(outline, p); }
};

/// The tree of clips with its clock and its pointer. Events go in one at a time; what to paint comes out.
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// An empty clip to put drawings on.
    [[nodiscard]] Clip root() const;

    // Events

    void press(Point at);
    void move(Point to);
    void release(Point at);
    /// The app has lost the focus: a drag ends, followers hear a release, and no click comes of it.
    void losePointer();
    /// Fires the timers due by then, each with the clock and the tweens at its own moment.
    void advanceTo(Time time);
    /// Runs anything else as one event. The clips that it removes are freed when it is over.
    void dispatch(const Action& event);

    // Time

    [[nodiscard]] Time now() const { return scheduler_.now(); }
    [[nodiscard]] std::optional<Time> nextTimer() const { return scheduler_.nextDue(); }
    [[nodiscard]] std::size_t timerCount() const { return scheduler_.size(); }
    /// While this holds the picture changes between timers too.
    [[nodiscard]] bool tweening() const { return !tweens_.empty(); }

    // Looking

    [[nodiscard]] DrawList drawList() const;
    [[nodiscard]] Upcoming upcoming() const;
    /// Of all that may come next, only where what glides will come to rest, which is quicker to find.
    [[nodiscard]] DrawList resting() const;
    /// Topmost first.
    [[nodiscard]] std::vector<TapArea> tapAreas() const;
    /// The clip that a finger hits there, be it wired or a blocker.
    [[nodiscard]] Clip hit(Point at) const;
    [[nodiscard]] Point pointer() const { return pointer_; }
    [[nodiscard]] bool handCursor() const { return hit(pointer_).wired(); }

    /// Hears of rules that name a child, frame or class which the drawing lacks altogether. The rule is skipped.
    void onMistake(std::function<void(const std::string&)> listener) { onMistake_ = std::move(listener); }
    void reportMistake(const std::string& mistake) const;

private:
    friend class Clip;
    friend struct Node;

    struct RunningTween {
        Node* node;
        Tween tween;
        Time start;
        Placement from;
        double fromAlpha;
        TimerId completion;
    };
    struct Follower {
        Node* node;
        Action move;
        Action release;
    };

    [[nodiscard]] Node* listenerAtPointer(PointerEvent event) const;
    void tellFollowers(Action Follower::*handler);
    void follow(Node& node, Action move, Action release);
    void carryDragged();
    void startTween(Node& node, Tween tween);
    /// Those that share a property with `rival`, or all of the node's without one.
    void stopTweens(const Node& node, const Tween* rival);
    void applyTweens();
    void forget(const Node& node);

    Scheduler scheduler_;
    std::list<RunningTween> tweens_;
    Point pointer_{-1, -1};
    Clip clickCandidate_;
    Node* dragged_ = nullptr;
    std::vector<Follower> followers_;
    std::function<void(const std::string&)> onMistake_;
    int eventDepth_ = 0;
    std::shared_ptr<Node> root_;
    std::vector<std::shared_ptr<Node>> graveyard_;
};

} // namespace kelvaro
