// Key poses interpolated along a clip's frames, held at the ends, eased or cycled.

#include "display/keys.h"

#include <cmath>
#include <iterator>

namespace kelvaro {

namespace {

// Finds a clip's pose on a frame by blending the key poses on either side of it, then turns the
// pose into a matrix. Before the first key and after the last the nearest pose holds. There must
// be at least one key.
Point lerp(Point from, Point to, double t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

} // namespace

Pose Keys::at(int frame) const {
    const int first = poses.begin()->first;
    const int period = poses.rbegin()->first - first;
    if (cycle[frame] && period > 0) {
        // Keys on 1 and 11 give a period of 10, so frame 13 becomes 3 and frame 11 becomes 1.
        // Adding the period keeps frames before the first key from going negative.
        frame = first + ((frame - first) % period + period) % period;
    }
    const auto next = poses.upper_bound(frame);
    if (next == poses.begin()) {
        return next->second;
    }
    const auto& [start, from] = *std::prev(next);
    if (next == poses.end()) {
        return from;
    }
    const auto& [end, to] = *next;
    double t = static_cast<double>(frame - start) / (end - start);
    if (eased) {
        t = t * t * (3 - 2 * t);
    }
    return {lerp(from.offset, to.offset, t), std::lerp(from.turn, to.turn, t), lerp(from.scale, to.scale, t),
            std::lerp(from.alpha, to.alpha, t)};
}

Matrix Keys::matrixOf(const Pose& pose) const {
    // The pivot is moved to the origin first, so turning and scaling leave it in place.
    const Placement placed{{pivot.x + pose.offset.x, pivot.y + pose.offset.y}, pose.scale, pose.turn};
    return placed.matrix() * Matrix::translation({-pivot.x, -pivot.y});
}

} // namespace kelvaro
