// Works out what a finger can reach: the topmost tap area at a point, and a free square on each clip.

#include "playtest/reach.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::playtest {

namespace {

/// Free areas are measured on a grid of this many units.
constexpr double cell = 2;

Point rounded(Point p) {
    return {std::round(p.x), std::round(p.y)};
}

bool uprightRectangle(const Polygon& outline) {
    return std::ranges::is_permutation(outline, cornersOf(boundsOf(outline)));
}

} // namespace

Reach::Reach(const Stage& stage) {
    for (TapArea& area : stage.tapAreas()) {
        const Rect box = boundsOf(area.outline).intersection(area.window).intersection(stageRect);
        if (!box.empty()) {
            areas_.push_back({std::move(area), box});
        }
    }
}

std::vector<Clip> Reach::clips() const {
    std::vector<Clip> clips;
    for (const Area& area : areas_) {
        if (std::ranges::find(clips, area.shape.owner) == clips.end()) {
            clips.push_back(area.shape.owner);
        }
    }
    return clips;
}

Clip Reach::hit(Point at) const {
    const Area* area = areaAt(at);
    return area ? area->shape.owner : Clip();
}

Rect Reach::box(const Clip& clip) const {
    Rect box;
    for (const Area& area : areas_) {
        if (area.shape.owner == clip) {
            box = box.united(area.box);
        }
    }
    return box;
}

Rect Reach::freeSquare(const Clip& clip, const Rect& within) const {
    const Rect searched = box(clip).intersection(within);
    if (searched.empty() || buried(clip, searched)) {
        return {};
    }
    // The side, in cells, of the largest free square that ends in each cell of a row.
    std::vector<int> above(static_cast<std::size_t>(std::lround(searched.width() / cell)) + 1);
    std::vector<int> row(above.size());
    Rect largest;
    for (int line = 1; line <= std::lround(searched.height() / cell); ++line) {
        for (std::size_t column = 1; column < row.size(); ++column) {
            const Point end{searched.left + static_cast<double>(column) * cell, searched.top + line * cell};
            const bool free = hit({end.x - cell / 2, end.y - cell / 2}) == clip;
            row[column] = free ? 1 + std::min({row[column - 1], above[column - 1], above[column]}) : 0;
            if (const double side = row[column] * cell; side > std::round(largest.width())) {
                largest = {end.x - side, end.y - side, end.x, end.y};
            }
        }
        std::swap(above, row);
    }
    return largest;
}

std::optional<Point> Reach::pointOn(const Clip& clip) const {
    if (const Point centre = rounded(box(clip).centre()); clip.exists() && hit(centre) == clip) {
        return centre;
    }
    const Rect square = freeSquare(clip);
    const Point point = rounded(square.centre());
    return !square.empty() && hit(point) == clip ? std::optional(point) : std::nullopt;
}

const Reach::Area* Reach::areaAt(Point at) const {
    const auto found = std::ranges::find_if(
        areas_, [&](const Area& area) { return area.box.contains(at) && area.shape.contains(at); });
    return found == areas_.end() ? nullptr : &*found;
}

/// A shortcut for the commonest case, a clip under a blocker.
bool Reach::buried(const Clip& clip, const Rect& box) const {
    for (const Area& area : areas_) {
        if (area.shape.owner == clip) {
            break;
        }
        if (area.box.contains(box) && uprightRectangle(area.shape.outline)) {
            return true;
        }
    }
    return false;
}

} // namespace kelvaro::playtest
