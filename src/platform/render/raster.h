// The only code that calls librsvg. It shares nothing, so any number of threads may run it.

#pragma once

#include "display/draw_list.h"
#include "platform/render/cairo_handles.h"

namespace kelvaro {

/// A picture, or its halo, as pixels.
struct Raster {
    Surface surface;         ///< Null if nothing is painted.
    Matrix toPixels;         ///< From the picture's coordinates to the surface's.
    Rect valid = everywhere; ///< The part of the picture that was drawn, in the surface's coordinates.
    std::optional<Glow> halo;

    [[nodiscard]] std::size_t bytes() const;
};

/// A box around everything that the picture paints, in its own coordinates.
[[nodiscard]] Rect measure(const Picture& picture);

/// Draws the part of the picture that `toDevice` brings into `pixels`, cut down to what it paints. If it is
/// hurried and large, on several threads.
[[nodiscard]] Raster rasterise(const Picture& picture, const Matrix& toDevice, const Rect& pixels,
                               bool hurried = false);
/// A sixteenth of the pixels.
[[nodiscard]] Raster miniatureOf(const Raster& raster);

/// How many units a halo reaches beyond its picture.
[[nodiscard]] double reachOf(const Glow& glow);
[[nodiscard]] Raster haloOf(const Raster& raster, const Glow& glow, double pixelsPerUnit);

} // namespace kelvaro
