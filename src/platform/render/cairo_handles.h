// Owning handles for cairo contexts and surfaces, and the making of a blank surface.

#pragma once

#include "display/geometry.h"

#include <cairo.h>

#include <memory>

namespace kelvaro {

struct CairoDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

using Cairo = std::unique_ptr<cairo_t, CairoDeleter>;
using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;

/// Transparent, and as large as `pixels`.
inline Surface makeSurface(const Rect& pixels, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    return Surface(
        cairo_image_surface_create(format, static_cast<int>(pixels.width()), static_cast<int>(pixels.height())));
}

inline Rect extentOf(cairo_surface_t* surface) {
    return {0, 0, static_cast<double>(cairo_image_surface_get_width(surface)),
            static_cast<double>(cairo_image_surface_get_height(surface))};
}

inline void addRectangle(cairo_t* context, const Rect& rect) {
    cairo_rectangle(context, rect.left, rect.top, rect.width(), rect.height());
}

} // namespace kelvaro
