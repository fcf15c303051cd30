// PackedPixels, a raster's pixels squeezed for keeping until they are wanted on the screen.

#pragma once

#include "platform/render/bands.h"

#include <cstddef>
#include <vector>

namespace kelvaro {

/// The pixels of a 32-bit image surface, squeezed about six times. Rows are packed in bands of their own, so that
/// the crew that paints the screen unpacks them together in a couple of milliseconds.
class PackedPixels {
public:
    /// The surface is only read, so another thread may paint from it meanwhile; it must have been flushed.
    explicit PackedPixels(cairo_surface_t* surface);

    [[nodiscard]] Surface unpack(BandCrew& crew) const;
    [[nodiscard]] std::size_t bytes() const { return bytes_; }

private:
    [[nodiscard]] std::size_t offsetOf(int top) const;
    /// The bytes of the band that starts at that row.
    [[nodiscard]] std::size_t bandSize(int top) const;

    int width_;
    int height_;
    int stride_;
    cairo_format_t format_;
    std::vector<std::vector<std::byte>> bands_;
    std::size_t bytes_ = 0;
};

} // namespace kelvaro
