// Walks over the nodes' current frames for positions, bounds, live tap areas and the draw list.

#include "display/traversal.h"

#include <algorithm>

namespace kelvaro {

namespace {

/// What a layer inherits from the layers and clips around it.
struct Context {
    Matrix matrix;
    double alpha = 1;
    Rect window = everywhere;
    bool live = true;
    bool moving = false;

    // Nests a transform and an opacity in this context and leaves window, live and moving as they
    // are. The new transform goes on the right, so a point passes through it first and through the
    // surroundings after. Opacities multiply: 0.5 within 0.5 gives 0.25.
    [[nodiscard]] Context placed(const Matrix& transform, double opacity) const {
        Context inner = *this;
        inner.matrix = matrix * transform;
        inner.alpha *= opacity;
        return inner;
    }

    /// A child's node stands in for its layer's own transform and opacity, which the rules may have changed.
    [[nodiscard]] Context inside(const Layer& layer, int frame, const Node* child = nullptr) const {
        // The node's placement and alpha replace the layer's, so a clip that a tween has moved is
        // not placed twice.
        Context inner =
            child ? placed(child->placement.matrix(), child->alpha) : placed(layer.transform, layer.opacity);
        // The pose goes inside the placement, so a keyed child still follows its keys wherever its
        // node has been put.
        if (layer.keys) {
            const Pose pose = layer.keys->at(frame);
            inner = inner.placed(layer.keys->matrixOf(pose), pose.alpha);
        }
        // The window is given in the layer's own coordinates, after its keys, so it needs the
        // finished matrix. Intersecting with the outer window means that nesting can narrow the
        // view but not widen it.
        if (layer.window) {
            inner.window = window.intersection(inner.matrix(*layer.window));
        }
        inner.live = live && layer.live[frame];
        return inner;
    }

    // Alpha is capped here and not while multiplying, so that 1.5 around 0.5 still gives 0.75. A
    // null picture makes an item that carries a line.
    [[nodiscard]] DrawItem item(PicturePtr picture) const {
        return {std::move(picture), {}, {}, matrix, std::min(alpha, 1.0), window, moving};
    }
};

/// What a walk over one node's current frame meets, bottom first.
struct Visitor {
    std::function<void(const PicturePtr&, const Context&)> picture = [](auto&&...) {};
    std::function<void(const Polygon&, const Context&)> area = [](auto&&...) {};
    // Has no default, unlike the other two: a visitor must set it, or the first child met throws
    // std::bad_function_call.
    std::function<void(Node&, const Context&)> child;
};

void walk(const Node& node, const Layer::Group& layers, const Context& context, const Visitor& visit) {
    for (const Layer& layer : layers) {
        if (!layer.on[node.frame]) {
            continue;
        }
        if (const auto* child = std::get_if<Layer::Child>(&layer.content)) {
            // A slot may be empty, and its layer is then passed over.
            if (const auto& instance = node.drawn[child->slot]) {
                visit.child(*instance, context.inside(layer, node.frame, instance.get()));
            }
        } else if (const auto* group = std::get_if<Layer::Group>(&layer.content)) {
            // A group has no frames of its own. Its layers are tested against the same node's
            // frame, and only the context changes.
            walk(node, *group, context.inside(layer, node.frame), visit);
        } else if (const auto* picture = std::get_if<PicturePtr>(&layer.content)) {
            visit.picture(node.textPicture ? node.textPicture : *picture, context.inside(layer, node.frame));
        } else {
            visit.area(std::get<Polygon>(layer.content), context.inside(layer, node.frame));
        }
    }
}

void walk(const Node& node, const Context& context, const Visitor& visit) {
    walk(node, node.symbol.layers, context, visit);
    // Added children come after the drawn layers and so lie above them. They have no layer, hence
    // no keys, window or live frames beyond what the context brings.
    for (const auto& child : node.added) {
        visit.child(*child, context.placed(child->placement.matrix(), child->alpha));
    }
}

// Measures tap areas, not pictures, and takes them whether or not they are visible, live or inside
// their window. Without any area the result is a default Rect.
Rect boundsWithin(const Node& node, const Context& context) {
    Rect bounds;
    walk(node, context,
         {.area = [&](const Polygon& area, const Context& at) { bounds = bounds.united(boundsOf(at.matrix(area))); },
          .child = [&](Node& child, const Context& at) { bounds = bounds.united(boundsWithin(child, at)); }});
    return bounds;
}

// Passes down the nearest clip that answers for a tap. A hidden or pass-through node drops out
// with its whole subtree, even where a child has handlers of its own.
void collectAreas(Node& node, Node* owner, const Context& context, std::vector<LiveArea>& areas) {
    if (!node.visible || node.passThrough || !context.live) {
        return;
    }
    // A clip that blocks becomes owner even without a handler, so ownerAt finds it instead of
    // whatever lies beneath.
    if (node.symbol.blocks || std::ranges::any_of(node.handlers, [](const Action& h) { return h != nullptr; })) {
        owner = &node;
    }
    walk(node, context,
         {.area =
              [&](const Polygon& area, const Context& at) {
                  // An area without an owner is left out, and the tap falls through to what is
                  // below.
                  if (owner && at.live) {
                      areas.push_back({owner, at.matrix(area), at.window});
                  }
              },
          .child = [&](Node& child, const Context& at) { collectAreas(child, owner, at, areas); }});
}

// Takes the context by value because it marks it as moving, a mark which the children then
// inherit.
void collectItems(Node& node, Context context, const std::vector<const Node*>& moving, DrawList& items) {
    if (!node.visible || context.alpha <= 0) {
        return;
    }
    context.moving = context.moving || node.playTimer != 0 || std::ranges::count(moving, &node) > 0;
    // An index, since an iterator would not survive the vector's growth during the walk.
    const auto first = std::ssize(items);
    walk(node, context,
         {.picture =
              [&](const PicturePtr& picture, const Context& at) {
                  if (at.alpha > 0) {
                      items.push_back(at.item(picture));
                  }
              },
          .child = [&](Node& child, const Context& at) { collectItems(child, at, moving, items); }});
    if (node.glow) {
        // Halos go under the whole clip but above what was there before: A, p, q with p and q
        // glowing becomes A, halo p, halo q, p, q. Lines and the halos of glowing children get no
        // halo. The copy is needed because a vector cannot insert a range of its own elements.
        DrawList halos(items.begin() + first, items.end());
        std::erase_if(halos, [](const DrawItem& item) { return !item.picture || item.halo; });
        for (DrawItem& halo : halos) {
            halo.halo = node.glow;
        }
        items.insert(items.begin() + first, halos.begin(), halos.end());
    }
    // Added after the glow, so lines lie above the clip's pictures and its children.
    for (const Line& line : node.lines) {
        items.emplace_back(context.item(nullptr)).line = line;
    }
}

int firstOf(const FrameSet& frames) {
    int frame = 1;
    while (frame < maxFrames && !frames[frame]) {
        ++frame;
    }
    return frame;
}

/// Every picture that these frames of a symbol can show, whatever frames its children are on.
void collectPossible(const Layer::Group& layers, const FrameSet& frames, const Context& context, DrawList& items) {
    for (const Layer& layer : layers) {
        const FrameSet shown = layer.on & frames;
        if (shown.none()) {
            continue;
        }
        // One frame has to stand for them all: the layer is placed as on the first frame that
        // shows it. If it has keys its pose can change, so it counts as moving.
        Context inner = context.inside(layer, firstOf(shown));
        inner.moving = inner.moving || layer.keys;
        if (const auto* child = std::get_if<Layer::Child>(&layer.content)) {
            // A child keeps its own frame, independent of its parent's, so every frame of it is
            // possible.
            collectPossible(child->symbol->layers, ~FrameSet(), inner, items);
        } else if (const auto* group = std::get_if<Layer::Group>(&layer.content)) {
            collectPossible(*group, frames, inner, items);
        } else if (const auto* picture = std::get_if<PicturePtr>(&layer.content)) {
            items.push_back(inner.item(*picture));
        }
    }
}

/// Where the clips with one place to rest will rest, as they look now.
void collectResting(Node& node, const Context& context, DrawList& items) {
    if (node.expectedRests.size() == 1) {
        // Starts afresh from the resting place, without the opacity or window of the surroundings.
        // The identity matrix in the next line serves to bring in the node's own alpha.
        const Context there{.matrix = spaceOf(node) * node.expectedRests.front().matrix()};
        collectItems(node, there.placed(Matrix{}, node.alpha), {}, items);
    }
    walk(node, context, {.child = [&](Node& child, const Context& at) { collectResting(child, at, items); }});
}

void collectUpcoming(Node& node, const Context& context, Upcoming& upcoming) {
    const bool paged = !node.symbol.labels.empty();
    // With labels, the frames are pages: on frame 3 only the layers of frame 3 belong to `here`,
    // and expected frames go to `elsewhere`. Without labels any frame may come.
    const FrameSet frames = paged ? frameRange(node.frame, node.frame) : ~FrameSet();
    // A drawn child's frames are among its parent's possibilities already.
    if (!node.parent || std::ranges::count(node.parent->added, &node, &std::shared_ptr<Node>::get) > 0) {
        collectPossible(node.symbol.layers, frames, context, upcoming.here);
    }
    // Only the position changes; the rest of the placement stays as it is now.
    for (const Point position : node.expectedPositions) {
        Placement there = node.placement;
        there.position = position;
        collectPossible(node.symbol.layers, frames, {.matrix = spaceOf(node) * there.matrix(), .moving = true},
                        upcoming.here);
    }
    // A clip with one place to rest is gliding there, or will on the next tap (see collectResting). Of a clip with
    // several, any frame of any child may show.
    if (node.expectedRests.size() > 1) {
        for (const Placement& rest : node.expectedRests) {
            collectPossible(node.symbol.layers, frames, {.matrix = spaceOf(node) * rest.matrix()}, upcoming.here);
        }
    }
    if (paged) {
        collectPossible(node.symbol.layers, node.expectedFrames, context, upcoming.elsewhere);
    }
    walk(node, context, {.child = [&](Node& child, const Context& at) { collectUpcoming(child, at, upcoming); }});
}

/// The transform of the groups between a clip's origin and one of its layers.
std::optional<Matrix> groupsAround(const Layer& sought, const Layer::Group& layers, int frame) {
    // Compares addresses, so the layer sought must be the very object in the symbol and not a
    // copy. Its own transform is left to the caller.
    for (const Layer& layer : layers) {
        if (&layer == &sought) {
            return Matrix{};
        }
        if (const auto* group = std::get_if<Layer::Group>(&layer.content); group && layer.on[frame]) {
            if (const auto inner = groupsAround(sought, *group, frame)) {
                return Context().inside(layer, frame).matrix * *inner;
            }
        }
    }
    return std::nullopt;
}

/// Null for a clip that the rules added.
const Layer* layerOf(const Node& node) {
    if (!node.parent) {
        return nullptr;
    }
    const auto& siblings = node.parent->drawn;
    const auto found = std::ranges::find(siblings, &node, &std::shared_ptr<Node>::get);
    // `drawn` and the symbol's `children` share their indices, so the place in one finds the layer
    // in the other.
    return found == siblings.end() ? nullptr : node.parent->symbol.children[found - siblings.begin()];
}

} // namespace

// Calls matrixOnStage for the parent, which calls this in turn, up to the root, where it ends with
// the identity. An added clip, or one whose group is off on this frame, gets no group transform.
Matrix spaceOf(const Node& node) {
    if (!node.parent) {
        return {};
    }
    const Layer* layer = layerOf(node);
    const auto groups = layer ? groupsAround(*layer, node.parent->symbol.layers, node.parent->frame) : std::nullopt;
    return matrixOnStage(*node.parent) * groups.value_or(Matrix{});
}

Matrix matrixOnStage(const Node& node) {
    const Context space{.matrix = spaceOf(node)};
    const Layer* layer = layerOf(node);
    return layer ? space.inside(*layer, node.parent->frame, &node).matrix : space.matrix * node.placement.matrix();
}

Rect boundsOnStage(Node& node) {
    return boundsWithin(node, {.matrix = matrixOnStage(node)});
}

std::vector<LiveArea> liveAreasOf(Node& root) {
    std::vector<LiveArea> areas;
    collectAreas(root, nullptr, {}, areas);
    std::ranges::reverse(areas);
    return areas;
}

// The list is topmost first, so the first hit wins. A point must lie in both window and outline,
// as the outline is not cut to the window.
Node* ownerAt(Node& root, Point at) {
    for (const LiveArea& area : liveAreasOf(root)) {
        if (area.window.contains(at) && contains(area.outline, at)) {
            return area.owner;
        }
    }
    return nullptr;
}

DrawList drawListOf(Node& root, const std::vector<const Node*>& moving) {
    DrawList items;
    collectItems(root, {}, moving, items);
    return items;
}

Upcoming upcomingOf(Node& root) {
    Upcoming upcoming;
    collectUpcoming(root, {}, upcoming);
    upcoming.resting = restingOf(root);
    return upcoming;
}

DrawList restingOf(Node& root) {
    DrawList items;
    collectResting(root, {}, items);
    return items;
}

} // namespace kelvaro
