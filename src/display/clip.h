// Clip, the handle that rules hold on the stage's clips, and Behaviour, what a clip of a class does.

#pragma once

#include "display/draw_list.h"
#include "display/drawing.h"
#include "display/tween.h"

namespace kelvaro {

class Behaviour;
class Clip;
struct Node;

/// Makes the behaviour of a new clip. The clip's children exist by then, but no frame script has run yet.
using BehaviourFactory = std::function<std::unique_ptr<Behaviour>(const Clip&)>;

/// A handle to a clip on the stage, cheap to copy and safe to keep. Once the clip is gone, or if there never was
/// one, every change is skipped and every question gets a blank answer. Its timers, tweens and drags end with it.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::weak_ptr<Node> node) : node_(std::move(node)) {}

    [[nodiscard]] bool exists() const { return node() != nullptr; }
    bool operator==(const Clip& other) const { return node() == other.node(); }

    // The tree

    [[nodiscard]] std::string name() const;
    /// The names from the root down, joined by dots.
    [[nodiscard]] std::string path() const;
    [[nodiscard]] std::string className() const;
    [[nodiscard]] Behaviour* behaviour() const;
    [[nodiscard]] Clip parent() const;
    /// A child of the current frame, or a descendant by a dotted path. A name that no frame has is a mistake.
    [[nodiscard]] Clip child(std::string_view path) const;
    /// One of a numbered family: `child("hit", 3)` is "hit3".
    [[nodiscard]] Clip child(std::string_view prefix, int number) const;
    [[nodiscard]] std::vector<Clip> children() const;
    /// Puts a whole drawing on top of this clip. Throws `DrawingError` if it names a class that no behaviour knows.
    Clip addChild(std::string name, const DrawingPtr& drawing, const BehaviourFactory& factory = {}) const;
    /// Creates one of the drawing's exported classes, named after it, on top of this clip.
    Clip addChild(std::string_view exportedClass) const;
    void remove() const;
    /// Tells the stage of a rule about this clip that names what the level lacks.
    void reportMistake(const std::string& mistake) const;

    // Frames

    [[nodiscard]] int frame() const;
    [[nodiscard]] int frameCount() const;
    [[nodiscard]] std::string label() const;
    /// Holds on that frame. Unless it is the one shown, its new children and then its script run before this returns.
    void gotoFrame(int frame) const;
    void gotoFrame(std::string_view label) const;
    void playFrom(int frame) const;
    void hold() const;
    [[nodiscard]] bool playing() const;

    // Looks

    [[nodiscard]] bool visible() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    [[nodiscard]] double alpha() const;
    void setAlpha(double alpha) const;
    [[nodiscard]] Point position() const;
    void setPosition(Point position) const;
    [[nodiscard]] Point scale() const;
    void setScale(Point scale) const;
    /// Degrees clockwise, within -180 to 180.
    [[nodiscard]] double rotation() const;
    void setRotation(double degrees) const;
    [[nodiscard]] std::string text() const;
    void setText(std::string text) const;
    [[nodiscard]] bool glowing() const;
    void setGlow(std::optional<Glow> glow) const;
    void beginLine(double width, std::uint32_t colour, Point from) const;
    void lineTo(Point to) const;
    void clearLines() const;

    // Geometry

    /// From this clip's coordinates to the stage's.
    [[nodiscard]] Matrix toStage() const;
    /// The box around its own and its descendants' tap areas, shown or not, on the stage.
    [[nodiscard]] Rect bounds() const;
    [[nodiscard]] bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }

    // The pointer. A clip has one handler of each kind: wiring again replaces it, and an empty one removes it.
    // An event goes to the innermost clip around the topmost area that has a handler of its kind.

    void onPress(Action handler) const;
    void onMove(Action handler) const;
    void onRelease(Action handler) const;
    /// A press and a release on this same clip.
    void onClick(Action handler) const;
    void unwire() const;
    /// Whether a press or a click on it does anything, which is also when it shows the hand cursor.
    [[nodiscard]] bool wired() const;
    /// Lets the pointer through this clip and all that is in it.
    void setPassThrough(bool passThrough) const;
    /// Where the pointer is, in this clip's coordinates.
    [[nodiscard]] Point pointer() const;
    /// Hears moves and releases anywhere on the stage. Losing the focus counts as a release.
    void followPointer(Action move, Action release) const;
    void unfollowPointer() const { followPointer({}, {}); }
    /// Locks its origin on the pointer, pressed or not, until stopped or the focus is lost.
    void startDrag() const;
    void stopDrag() const;
    [[nodiscard]] bool dragging() const;

    // Time

    TimerId after(Time delay, Action action) const;
    TimerId every(Time period, Action action) const;
    void cancel(TimerId timer) const;
    /// Replaces any running tween of the same properties, whose completion then never comes.
    void tween(Tween tween) const;
    void stopTweens() const;

    // Drawing ahead

    /// Of a clip with labelled frames: the ones that may be shown next.
    void expectFrames(const std::vector<std::string>& labels) const;
    /// Places that it may soon be moved to.
    void expectAt(std::vector<Point> positions) const;
    /// Places and sizes where it may soon come to rest, as under a camera: only what the screen shows of it there
    /// is drawn ahead, and sharp.
    void expectToRestAt(std::vector<Placement> placements) const;

private:
    [[nodiscard]] Node* node() const;

    std::weak_ptr<Node> node_;
};

/// The rules of one clip, which owns them. They outlive the event in which the clip is removed.
class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    /// The frame script. A clip with a behaviour plays from its creation until it holds.
    virtual void enterFrame(int /*frame*/) {}

    /// The classes of the clips inside this one. What it doesn't know is asked of the behaviours further out.
    [[nodiscard]] virtual BehaviourFactory findClass(std::string_view /*className*/) { return {}; }
};

} // namespace kelvaro
