#include "platform/render/bands.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace kelvaro {

void drawInBands(cairo_surface_t* surface, const Rect& part, int count,
                 const std::function<void(cairo_surface_t*, const Rect&)>& draw) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    const auto drawBand = [&](int index) {
        const auto edge = [&](int i) { return part.top + std::floor(part.height() * i / count); };
        const Rect pixels{part.left, edge(index), part.right, edge(index + 1)};
        const Surface band(cairo_image_surface_create_for_data(
            data + static_cast<std::ptrdiff_t>(pixels.top * stride + pixels.left * 4), format,
            static_cast<int>(pixels.width()), static_cast<int>(pixels.height()), stride));
        draw(band.get(), pixels);
    };
    if (data) {
        std::vector<std::jthread> others;
        for (int index = 1; index < count; ++index) {
            others.emplace_back(drawBand, index);
        }
        drawBand(0);
    }
    cairo_surface_mark_dirty(surface);
}

int bandsFor(const Rect& part, double pixelsPerBand) {
    static const double most = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
    return static_cast<int>(std::clamp(std::min(part.area() / pixelsPerBand, part.height()), 1.0, most));
}

} // namespace kelvaro
