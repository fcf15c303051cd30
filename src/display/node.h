// The inside of the display. Rules see only `Clip` and `Stage`.

#pragma once

#include "display/clip.h"
#include "display/symbol.h"

#include <array>

namespace kelvaro {

class Stage;

enum class PointerEvent { Press, Move, Release, Click };

/// A clip's state, and the rules of its timeline and its lifetime.
struct Node : std::enable_shared_from_this<Node> {
    /// Makes the node with the children of its first frame, and runs nothing.
    static std::shared_ptr<Node> build(Stage& stage, Node* parent, std::string name, DrawingPtr drawing,
                                       const Symbol& symbol);

    Node(Stage& onStage, const Symbol& drawnAs) : stage(onStage), symbol(drawnAs) {}

    [[nodiscard]] Clip clip() { return Clip(weak_from_this()); }
    [[nodiscard]] std::vector<std::shared_ptr<Node>> allChildren() const;
    [[nodiscard]] BehaviourFactory findClass(std::string_view className) const;
    [[nodiscard]] Action& handler(PointerEvent event) { return handlers.at(static_cast<std::size_t>(event)); }

    /// Gives a new node and its descendants their behaviours, outermost first, and runs their scripts, innermost first.
    void start();
    void jump(int newFrame, bool playOn);
    void play();
    void hold();
    /// Takes it out of its parent. It is freed when the current event is over.
    void remove();

    Stage& stage;
    DrawingPtr drawing; ///< Keeps `symbol` alive.
    const Symbol& symbol;
    Node* parent = nullptr;
    std::string name;
    std::unique_ptr<Behaviour> behaviour;
    std::vector<std::shared_ptr<Node>> drawn; ///< By slot; null where the frame lacks that child.
    std::vector<std::shared_ptr<Node>> added;
    bool attached = false; ///< Its class has been looked up.
    bool removed = false;

    int frame = 1;
    bool scriptDue = true;
    TimerId playTimer = 0;

    Placement placement;
    double alpha = 1;
    bool visible = true;
    std::optional<Glow> glow;
    std::string text;
    PicturePtr textPicture;
    std::vector<Line> lines;

    std::array<Action, 4> handlers;
    bool passThrough = false;

    FrameSet expectedFrames;
    std::vector<Point> expectedPositions;
    std::vector<Placement> expectedRests;

private:
    void enter(int newFrame);
    void syncChildren();
    void attachBehaviours();
    void runDueScripts();
    void retire();
};

} // namespace kelvaro
