// Reading the tree of nodes: where things are, what can be tapped and what is to be painted.

#pragma once

#include "display/node.h"

namespace kelvaro {

struct LiveArea {
    Node* owner;
    Polygon outline;
    Rect window;
};

/// From the coordinates that a node's position is given in to the stage's.
[[nodiscard]] Matrix spaceOf(const Node& node);
[[nodiscard]] Matrix matrixOnStage(const Node& node);
[[nodiscard]] Rect boundsOnStage(Node& node);

/// Topmost first.
[[nodiscard]] std::vector<LiveArea> liveAreasOf(Node& root);
[[nodiscard]] Node* ownerAt(Node& root, Point at);

[[nodiscard]] DrawList drawListOf(Node& root, const std::vector<const Node*>& moving);
[[nodiscard]] Upcoming upcomingOf(Node& root);
[[nodiscard]] DrawList restingOf(Node& root);

} // namespace kelvaro
