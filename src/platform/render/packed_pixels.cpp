// Packs and unpacks a surface's rows band by band with zstd's fastest setting.

#include "platform/render/packed_pixels.h"

#include <zstd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace kelvaro {

namespace {

/// Large enough for a crew of eight to share, small enough that a band packs well.
constexpr int rowsPerBand = 64;

/// Each thread keeps its own contexts and room to pack into, so that packing a raster allocates only its result.
struct Packer {
    std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context{ZSTD_createCCtx(), &ZSTD_freeCCtx};
    std::vector<std::byte> room;
};

struct Unpacker {
    std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context{ZSTD_createDCtx(), &ZSTD_freeDCtx};
};

} // namespace

PackedPixels::PackedPixels(cairo_surface_t* surface)
    : width_(cairo_image_surface_get_width(surface)), height_(cairo_image_surface_get_height(surface)),
      stride_(cairo_image_surface_get_stride(surface)), format_(cairo_image_surface_get_format(surface)) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    thread_local Packer packer;
    for (int top = 0; top < height_; top += rowsPerBand) {
        const std::size_t size = bandSize(top);
        packer.room.resize(std::max(packer.room.size(), ZSTD_compressBound(size)));
        const std::size_t packed = ZSTD_compressCCtx(packer.context.get(), packer.room.data(), packer.room.size(),
                                                     data + offsetOf(top), size, 1);
        if (ZSTD_isError(packed)) {
            throw std::runtime_error(std::string("cannot pack a raster: ") + ZSTD_getErrorName(packed));
        }
        bands_.emplace_back(packer.room.begin(), packer.room.begin() + static_cast<std::ptrdiff_t>(packed));
        bytes_ += packed;
    }
}

Surface PackedPixels::unpack(BandCrew& crew) const {
    Surface surface(cairo_image_surface_create(format_, width_, height_));
    if (cairo_image_surface_get_stride(surface.get()) != stride_) {
        throw std::logic_error("a raster unpacks to another stride");
    }
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    crew.forEach(static_cast<int>(bands_.size()), [&](int index) {
        const int top = index * rowsPerBand;
        const std::vector<std::byte>& band = bands_[index];
        thread_local Unpacker unpacker;
        ZSTD_decompressDCtx(unpacker.context.get(), data + offsetOf(top), bandSize(top), band.data(), band.size());
    });
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

std::size_t PackedPixels::offsetOf(int top) const {
    return static_cast<std::size_t>(stride_) * static_cast<std::size_t>(top);
}

std::size_t PackedPixels::bandSize(int top) const {
    return offsetOf(std::min(rowsPerBand, height_ - top));
}

} // namespace kelvaro
