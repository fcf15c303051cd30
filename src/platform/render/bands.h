#pragma once

#include "platform/render/cairo_handles.h"

#include <functional>

namespace kelvaro {

/// Cuts part of a surface into bands and has them drawn side by side. `draw` gets a surface of its own over the
/// band's pixels, and where those lie.
void drawInBands(cairo_surface_t* surface, const Rect& part, int count,
                 const std::function<void(cairo_surface_t* band, const Rect& pixels)>& draw);

/// How many bands it takes to keep each to about that many pixels, as far as there are cores for them.
[[nodiscard]] int bandsFor(const Rect& part, double pixelsPerBand);

} // namespace kelvaro
