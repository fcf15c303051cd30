// What the stage hands the renderer: pictures, glows and lines in stage units, bottom first.

#pragma once

#include "display/geometry.h"
#include "display/picture.h"

#include <cstdint>
#include <optional>

namespace kelvaro {

/// A halo: the clip's outline is box-blurred `quality` times over `blur` units and made `strength` times denser.
struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    double blur = 7;
    double strength = 7;
    int quality = 7;
    bool operator==(const Glow&) const = default;
};

struct Line {
    double width = 1;
    std::uint32_t colour = 0;
    std::vector<Point> points;
    bool operator==(const Line&) const = default;
};

/// One thing to paint, in stage units: a picture, its halo alone, or a line.
struct DrawItem {
    PicturePtr picture;
    std::optional<Glow> halo;
    Line line;
    Matrix matrix;
    double alpha = 1;
    Rect window = everywhere;
    bool moving = false; ///< It will be somewhere else in a moment, so a scaled copy will do.
    bool operator==(const DrawItem&) const = default;
};

/// Bottom first.
using DrawList = std::vector<DrawItem>;

/// What may be shown next, for drawing ahead.
struct Upcoming {
    DrawList here;      ///< Other frames and places of the clips that are on the stage.
    DrawList resting;   ///< Where a clip that glides, or will on the next tap, comes to rest, as it looks now.
    DrawList elsewhere; ///< The views and pages that are one tap away.
};

} // namespace kelvaro
