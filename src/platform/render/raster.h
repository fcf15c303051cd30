// The only code that calls librsvg. It shares nothing, so any number of threads may run it.

#pragma once

#include "display/draw_list.h"
#include "platform/render/cairo_handles.h"
#include "platform/render/packed_pixels.h"

#include <memory>

namespace kelvaro {

/// A picture, or its halo, as pixels: ready to paint, packed for later, or both.
struct Raster {
    Surface surface;         ///< Null if nothing is painted, or while it is only packed.
    Matrix toPixels;         ///< From the picture's coordinates to the surface's.
    Rect valid = everywhere; ///< The part of the picture that was drawn, in the surface's coordinates.
    std::optional<Glow> halo;
    std::shared_ptr<const PackedPixels> packed;

    [[nodiscard]] bool onlyPacked() const { return !surface && packed; }
    [[nodiscard]] std::size_t bytes() const;
    /// The same pixels ready to paint.
    [[nodiscard]] Raster unpacked(BandCrew& crew) const;
    /// The same pixels packed alone, which packs them if they are not yet.
    [[nodiscard]] Raster packedAlone() const;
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
