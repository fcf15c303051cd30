// Clip, the weak handle to a node: every change skips a clip that is gone, and every question answers blank.

#include "display/clip.h"

#include "display/drawings.h"
#include "display/node.h"
#include "display/stage.h"
#include "display/traversal.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {

/// A property of the node, or its blank value if there is no node.
template <typename T> T read(const Node* node, T Node::*property) {
    // The blank is a value-initialised T: 0, false, an empty string, a null pointer, or the
    // defaults of a struct such as Placement.
    return node ? node->*property : T{};
}

// T is deduced from the property alone, so callers can pass a plain {} to clear a field, as
// clearLines and unwire do.
template <typename T> void write(Node* node, T Node::*property, std::type_identity_t<T> value) {
    if (node) {
        node->*property = std::move(value);
    }
}

void wire(Node* node, PointerEvent event, Action handler) {
    if (node) {
        node->handler(event) = std::move(handler);
    }
}

bool hasFrame(Node& node, int frame) {
    // Frames count from 1: with three frames, 1 to 3 pass, while 0 and 4 are reported and the
    // caller leaves the clip as it was.
    const bool has = frame >= 1 && frame <= node.symbol.frames;
    if (!has) {
        node.stage.reportMistake(node.symbol.where + ": no frame " + std::to_string(frame));
    }
    return has;
}

} // namespace

// Everything else here goes through this check. A removed node may still be in memory, but counts
// as gone at once, even within the event that removed it.
Node* Clip::node() const {
    // Removed nodes are kept until the event is over, so the pointer outlives the lock.
    const auto locked = node_.lock();
    return locked && !locked->removed ? locked.get() : nullptr;
}

std::string Clip::name() const {
    return read(node(), &Node::name);
}

std::string Clip::path() const {
    // The recursion ends above the root, where the blank parent gives an empty path. Unnamed clips
    // at the top add no leading dot: a "door" in a "room" below them is "room.door".
    const std::string above = exists() ? parent().path() : "";
    return above.empty() ? name() : above + "." + name();
}

std::string Clip::className() const {
    return exists() ? node()->symbol.className : "";
}

Behaviour* Clip::behaviour() const {
    return exists() ? node()->behaviour.get() : nullptr;
}

Clip Clip::parent() const {
    Node* above = read(node(), &Node::parent);
    return above ? above->clip() : Clip();
}

Clip Clip::child(std::string_view path) const {
    const Node* self = node();
    if (!self) {
        return {};
    }
    const std::size_t dot = path.find('.');
    // Without a dot, substr takes the whole path. With "a.b.c", first is "a" and the recursion
    // looks for "b.c" inside it. The first child of that name is final, and no later sibling of
    // the same name is tried.
    const std::string_view first = path.substr(0, dot);
    for (const auto& candidate : self->allChildren()) {
        if (candidate->name == first) {
            return dot == std::string_view::npos ? candidate->clip() : candidate->clip().child(path.substr(dot + 1));
        }
    }
    // A name that belongs to another frame is no mistake, as the child is merely absent now, so
    // the caller gets a blank clip without a report.
    if (!self->symbol.hasChild(first)) {
        self->stage.reportMistake(self->symbol.where + ": no frame has a child \"" + std::string(first) + '"');
    }
    return {};
}

Clip Clip::child(std::string_view prefix, int number) const {
    return child(std::string(prefix) + std::to_string(number));
}

std::vector<Clip> Clip::children() const {
    std::vector<Clip> clips;
    if (const Node* self = node()) {
        std::ranges::transform(self->allChildren(), std::back_inserter(clips), &Node::clip);
    }
    return clips;
}

Clip Clip::addChild(std::string name, const DrawingPtr& drawing, const BehaviourFactory& factory) const {
    Node* self = node();
    if (!self) {
        return {};
    }
    const Symbol& symbol = *drawing->root;
    // This is a copy of the owning pointer, not a reference into the list, so it holds even if the
    // factory or a script adds or removes clips.
    const auto added = self->added.emplace_back(Node::build(self->stage, self, std::move(name), drawing, symbol));
    try {
        if (factory) {
            added->attached = true;
            // Playing begins before the factory runs, so that a behaviour that holds its clip
            // while being constructed has the last word.
            added->play();
            added->behaviour = factory(added->clip());
        }
        // Checked once the behaviour is in place, since it may be the one that knows these
        // classes, and before start, so that a drawing with an unknown class never begins to run.
        for (const auto& scripted : drawing->scripted) {
            if (!added->findClass(scripted->className)) {
                throw DrawingError(scripted->where, "unknown class \"" + scripted->className + '"');
            }
        }
    } catch (...) {
        // A drawing that fails leaves nothing on the stage. The caller still gets the exception.
        added->clip().remove();
        throw;
    }
    // Comes last, because the first frame's script needs the behaviour to be there.
    added->start();
    return added->clip();
}

Clip Clip::addChild(std::string_view exportedClass) const {
    Node* self = node();
    if (!self) {
        return {};
    }
    // Looks only in the drawing this clip itself came from, and the new clip shares that drawing.
    const auto found = self->drawing->exported.find(exportedClass);
    if (found == self->drawing->exported.end()) {
        self->stage.reportMistake(self->symbol.where + ": no exported class \"" + std::string(exportedClass) + '"');
        return {};
    }
    const auto added =
        self->added.emplace_back(Node::build(self->stage, self, found->first, self->drawing, *found->second));
    added->start();
    return added->clip();
}

void Clip::remove() const {
    if (Node* self = node()) {
        self->remove();
    }
}

int Clip::frame() const {
    return read(node(), &Node::frame);
}

int Clip::frameCount() const {
    return exists() ? node()->symbol.frames : 0;
}

std::string Clip::label() const {
    // Labels are stored from 0 and frames count from 1, so frame 1 has the label at index 0.
    return exists() && !node()->symbol.labels.empty() ? node()->symbol.labels.at(frame() - 1) : "";
}

void Clip::gotoFrame(int frame) const {
    if (Node* self = node(); self && hasFrame(*self, frame)) {
        // The second argument says whether the clip plays on from there: false here, true in
        // playFrom.
        self->jump(frame, false);
    }
}

void Clip::gotoFrame(std::string_view label) const {
    if (Node* self = node()) {
        // An unknown label gives 0, which is never a frame, so the number can serve as the
        // condition.
        if (const int labelled = self->symbol.frameOf(label)) {
            gotoFrame(labelled);
        } else {
            self->stage.reportMistake(self->symbol.where + ": no frame \"" + std::string(label) + '"');
        }
    }
}

void Clip::playFrom(int frame) const {
    if (Node* self = node(); self && hasFrame(*self, frame)) {
        self->jump(frame, true);
    }
}

void Clip::hold() const {
    if (Node* self = node()) {
        self->hold();
    }
}

bool Clip::playing() const {
    // A playing clip has a timer for its next frame, and the id 0 stands for no timer.
    return read(node(), &Node::playTimer) != 0;
}

bool Clip::visible() const {
    return read(node(), &Node::visible);
}

void Clip::setVisible(bool visible) const {
    write(node(), &Node::visible, visible);
}

double Clip::alpha() const {
    return read(node(), &Node::alpha);
}

void Clip::setAlpha(double alpha) const {
    write(node(), &Node::alpha, alpha);
}

Point Clip::position() const {
    return read(node(), &Node::placement).position;
}

void Clip::setPosition(Point position) const {
    if (Node* self = node()) {
        // Only this part of the placement changes, while scale and rotation stay. The two setters
        // below work the same way.
        self->placement.position = position;
    }
}

Point Clip::scale() const {
    return read(node(), &Node::placement).scale;
}

void Clip::setScale(Point scale) const {
    if (Node* self = node()) {
        self->placement.scale = scale;
    }
}

double Clip::rotation() const {
    return read(node(), &Node::placement).rotation;
}

void Clip::setRotation(double degrees) const {
    if (Node* self = node()) {
        // The remainder is taken from the nearest multiple of 360, so 270 becomes -90 and 725
        // becomes 5.
        self->placement.rotation = std::remainder(degrees, 360);
    }
}

std::string Clip::text() const {
    return read(node(), &Node::text);
}

void Clip::setText(std::string text) const {
    Node* self = node();
    if (!self) {
        return;
    }
    if (const auto& field = self->symbol.textField) {
        // The picture must be made first, because the next line moves the text away.
        self->textPicture = field->showing(text);
        self->text = std::move(text);
    } else {
        self->stage.reportMistake(self->symbol.where + ": not a text field");
    }
}

bool Clip::glowing() const {
    return read(node(), &Node::glow).has_value();
}

void Clip::setGlow(std::optional<Glow> glow) const {
    write(node(), &Node::glow, glow);
}

void Clip::beginLine(double width, std::uint32_t colour, Point from) const {
    if (Node* self = node()) {
        // Each call starts a separate line with a single point, and lineTo extends the newest one.
        self->lines.push_back({width, colour, {from}});
    }
}

void Clip::lineTo(Point to) const {
    // With no line begun, the point is dropped without a report.
    if (Node* self = node(); self && !self->lines.empty()) {
        self->lines.back().points.push_back(to);
    }
}

void Clip::clearLines() const {
    write(node(), &Node::lines, {});
}

Matrix Clip::toStage() const {
    return exists() ? matrixOnStage(*node()) : Matrix{};
}

Rect Clip::bounds() const {
    return exists() ? boundsOnStage(*node()) : Rect{};
}

void Clip::onPress(Action handler) const {
    wire(node(), PointerEvent::Press, std::move(handler));
}

void Clip::onMove(Action handler) const {
    wire(node(), PointerEvent::Move, std::move(handler));
}

void Clip::onRelease(Action handler) const {
    wire(node(), PointerEvent::Release, std::move(handler));
}

void Clip::onClick(Action handler) const {
    wire(node(), PointerEvent::Click, std::move(handler));
}

void Clip::unwire() const {
    write(node(), &Node::handlers, {});
}

bool Clip::wired() const {
    // Handlers for moves and releases alone don't count.
    return exists() && (node()->handler(PointerEvent::Press) || node()->handler(PointerEvent::Click));
}

void Clip::setPassThrough(bool passThrough) const {
    write(node(), &Node::passThrough, passThrough);
}

Point Clip::pointer() const {
    // The inverse takes the stage's point into the clip. For an unrotated clip at 100, 50 on the
    // stage with scale 2, a pointer at 140, 70 gives 20, 10.
    return exists() ? toStage().inverse()(node()->stage.pointer()) : Point{};
}

void Clip::followPointer(Action move, Action release) const {
    if (Node* self = node()) {
        self->stage.follow(*self, std::move(move), std::move(release));
    }
}

void Clip::startDrag() const {
    if (Node* self = node()) {
        // The stage has room for one dragged clip, so starting a drag ends that of another clip.
        self->stage.dragged_ = self;
        self->stage.carryDragged();
    }
}

void Clip::stopDrag() const {
    // A clip can end only its own drag, so a late call doesn't drop what another clip has since
    // picked up.
    if (dragging()) {
        node()->stage.dragged_ = nullptr;
    }
}

bool Clip::dragging() const {
    // Without the first test, a clip that is gone would seem dragged whenever nothing is, as both
    // pointers would be null.
    return exists() && node()->stage.dragged_ == node();
}

TimerId Clip::after(Time delay, Action action) const {
    // The node is handed over as the timer's owner. A clip that is gone starts nothing and returns
    // 0, which no caller should take for a running timer.
    return exists() ? node()->stage.scheduler_.start(node(), delay, false, std::move(action)) : 0;
}

TimerId Clip::every(Time period, Action action) const {
    return exists() ? node()->stage.scheduler_.start(node(), period, true, std::move(action)) : 0;
}

void Clip::cancel(TimerId timer) const {
    if (Node* self = node()) {
        self->stage.scheduler_.cancel(timer);
    }
}

void Clip::tween(Tween tween) const {
    if (Node* self = node()) {
        self->stage.startTween(*self, std::move(tween));
    }
}

void Clip::stopTweens() const {
    if (Node* self = node()) {
        self->stage.stopTweens(*self, nullptr);
    }
}

void Clip::expectFrames(const std::vector<std::string>& labels) const {
    if (Node* self = node()) {
        // Each call replaces the earlier expectations, so an empty list clears them.
        self->expectedFrames.reset();
        for (const std::string& label : labels) {
            // Bits are numbered like frames, from 1. A label that the clip lacks sets bit 0, which
            // matches no frame, and isn't reported.
            self->expectedFrames.set(self->symbol.frameOf(label));
        }
    }
}

void Clip::expectAt(std::vector<Point> positions) const {
    write(node(), &Node::expectedPositions, std::move(positions));
}

void Clip::reportMistake(const std::string& mistake) const {
    if (Node* self = node()) {
        // The symbol's place in the drawing goes in front, so the report tells which clip the rule
        // was about.
        self->stage.reportMistake(self->symbol.where + ": " + mistake);
    }
}

void Clip::expectToRestAt(std::vector<Placement> placements) const {
    // Replaces the whole earlier list, as expectAt does with its own, and the two lists are kept
    // apart.
    write(node(), &Node::expectedRests, std::move(placements));
}

} // namespace kelvaro
