// A node's timeline and lifetime: entering frames, making and dropping children, and attaching behaviours.

#include "display/node.h"

#include "display/stage.h"

#include <algorithm>
#include <utility>

namespace kelvaro {

// Builds clips from symbols and takes them through their frames. A change of frame first makes and
// drops children, then attaches behaviours from the outside in, then runs scripts from the inside
// out. The flag scriptDue marks a node whose current frame has not had its script yet, and both
// passes turn back at a node without it. Removed nodes wait in the stage's graveyard, so code
// still running in them keeps a live object.
std::shared_ptr<Node> Node::build(Stage& stage, Node* parent, std::string name, DrawingPtr drawing,
                                  const Symbol& symbol) {
    auto node = std::make_shared<Node>(stage, symbol);
    node->drawing = std::move(drawing);
    node->parent = parent;
    node->name = std::move(name);
    node->visible = !symbol.hidden;
    node->drawn.resize(symbol.children.size());
    node->syncChildren();
    return node;
}

std::vector<std::shared_ptr<Node>> Node::allChildren() const {
    std::vector<std::shared_ptr<Node>> all;
    std::ranges::copy_if(drawn, std::back_inserter(all), [](const auto& child) { return child != nullptr; });
    all.insert(all.end(), added.begin(), added.end());
    return all;
}

BehaviourFactory Node::findClass(std::string_view className) const {
    // The nearest behaviour that knows the name wins, starting with this node's own.
    for (const Node* node = this; node; node = node->parent) {
        if (BehaviourFactory factory = node->behaviour ? node->behaviour->findClass(className) : nullptr) {
            return factory;
        }
    }
    return {};
}

void Node::start() {
    attachBehaviours();
    runDueScripts();
}

void Node::jump(int newFrame, bool playOn) {
    if (!attached) { // Its parent's constructor is sending it on.
        start();
    }
    // play() ignores a clip whose timer is running, so the old timer goes first and the new frame
    // gets its full time.
    hold();
    if (playOn) {
        play();
    }
    enter(newFrame);
}

void Node::enter(int newFrame) {
    // Jumping to the current frame does not run its script again.
    if (removed || newFrame == frame) {
        return;
    }
    frame = newFrame;
    scriptDue = true;
    syncChildren();
    for (const auto& child : allChildren()) {
        child->attachBehaviours();
    }
    runDueScripts();
}

void Node::play() {
    if (removed || playTimer != 0 || symbol.frames == 1) {
        return;
    }
    playTimer = stage.scheduler_.start(this, frameTime, true, [this] {
        // With 10 frames a looping clip goes from 9 to 10 and from 10 to 1; any other stays on 10.
        const int next = symbol.loops ? frame % symbol.frames + 1 : std::min(frame + 1, symbol.frames);
        if (next == symbol.frames && !symbol.loops) {
            // Stopped before the last frame is entered, so that a script there can start a new
            // timer that lasts.
            hold();
        }
        enter(next);
    });
}

void Node::hold() {
    stage.scheduler_.cancel(std::exchange(playTimer, 0));
}

void Node::remove() {
    // Keeps the node alive while the parent lets go of it.
    const auto self = shared_from_this();
    if (parent) {
        std::ranges::replace(parent->drawn, self, nullptr);
        std::erase(parent->added, self);
    }
    retire();
    stage.graveyard_.push_back(self);
}

void Node::syncChildren() {
    for (const Layer* layer : symbol.children) {
        // A child shown on both the old and the new frame keeps its state. One that a script
        // removed is built afresh if the next frame entered shows it.
        const auto& [childName, childSymbol, slot] = std::get<Layer::Child>(layer->content);
        if (drawn[slot] && !layer->on[frame]) {
            drawn[slot]->remove();
        } else if (!drawn[slot] && layer->on[frame]) {
            drawn[slot] = build(stage, this, childName, drawing, *childSymbol);
            drawn[slot]->placement = Placement::of(layer->transform);
            drawn[slot]->alpha = layer->opacity;
        }
    }
}

void Node::attachBehaviours() {
    if (removed || !scriptDue) {
        return;
    }
    // Marked before the factory runs, so a jump from inside the constructor does not start the
    // clip a second time.
    if (!std::exchange(attached, true)) {
        const BehaviourFactory factory = symbol.className.empty() ? nullptr : findClass(symbol.className);
        if (factory || symbol.loops) {
            // Comes before the factory, so that the constructor can still hold the clip.
            play();
        }
        if (factory) {
            behaviour = factory(clip());
        }
    }
    for (const auto& child : allChildren()) {
        child->attachBehaviours();
    }
}

void Node::runDueScripts() {
    if (removed || !scriptDue) {
        return;
    }
    for (const auto& child : allChildren()) {
        child->runDueScripts();
    }
    // A child's script may have removed this clip, or sent it on to a frame whose script has then run instead.
    if (!removed && std::exchange(scriptDue, false) && behaviour) {
        behaviour->enterFrame(frame);
    }
}

void Node::retire() {
    removed = true;
    // Timers, tweens and followers go at once for the whole subtree, although its memory is freed
    // later.
    stage.forget(*this);
    for (const auto& child : allChildren()) {
        child->retire();
    }
}

} // namespace kelvaro
