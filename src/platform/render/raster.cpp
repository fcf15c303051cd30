// Pictures drawn by librsvg into cairo surfaces, cut to their ink, and their glows blurred.

#include "platform/render/raster.h"

#include "platform/render/bands.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <locale>
#include <span>
#include <sstream>

namespace kelvaro {

namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// The transform is part of the document because librsvg cuts translucent groups off at the document's edges.
/// With no base address, librsvg opens no file and no connection.
Handle parse(const Picture& picture, const Matrix& m, const Rect& size) {
    std::ostringstream svg;
    // A locale with decimal commas or grouped digits would spoil the numbers in the markup.
    svg.imbue(std::locale::classic());
    svg.precision(10);
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << size.width() << R"(" height=")" << size.height()
        << R"("><defs>)";
    for (const auto& definition : picture.definitions) {
        svg << *definition;
    }
    // The id lets measure() ask for the extent of this group alone.
    svg << R"(</defs><g id="picture" transform="matrix()" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' ' << m.e
        << ' ' << m.f << ")\">" << picture.shapes << "</g></svg>";
    const std::string_view text = svg.view();
    // The handle is null if librsvg can't read the document, so callers test it before use.
    return {rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr),
            &g_object_unref};
}

// Definitions are searched as well, since shapes may draw text that is defined there.
bool hasText(const Picture& picture) {
    const auto mentionsText = [](const std::string& markup) { return markup.find("<text") != std::string::npos; };
    return mentionsText(picture.shapes) ||
           std::ranges::any_of(picture.definitions, [&](const auto& definition) { return mentionsText(*definition); });
}

/// librsvg misplaces centred text under an uneven stretch, so the surface does that stretching where it can't see it.
void render(const Picture& picture, const Matrix& toPixels, cairo_surface_t* surface) {
    // These are the lengths of the matrix's rows: how much each of the surface's axes is
    // stretched, whatever the rotation.
    const double x = std::hypot(toPixels.a, toPixels.c);
    const double y = std::hypot(toPixels.b, toPixels.d);
    const double unevenness = std::max(x, y) / std::min(x, y);
    // For a matrix that scales by 2 across and 1 down, the stretch is 1 by 0.5. Its inverse times
    // the matrix scales by 2 both ways, so librsvg sees an even scaling and the surface halves the
    // height. Pictures without text, and stretches outside these limits, are drawn directly.
    const Matrix stretch = unevenness > 1.001 && unevenness < 3 && hasText(picture)
                               ? Matrix::scaling(x / std::max(x, y), y / std::max(x, y))
                               : Matrix{};
    // The document must fill the surface after the stretch: with 1 by 0.5, a surface of 100 by 50
    // needs a document of 100 by 100.
    const Rect size = stretch.inverse()(extentOf(surface)).roundedOut();
    if (const Handle handle = parse(picture, stretch.inverse() * toPixels, size)) {
        const RsvgRectangle viewport{0, 0, size.width(), size.height()};
        // The device scale belongs to the surface and would affect later contexts too, so it is
        // set back to 1 after drawing. The temporary context is gone by then.
        cairo_surface_set_device_scale(surface, stretch.a, stretch.d);
        rsvg_handle_render_document(handle.get(), Cairo(cairo_create(surface)).get(), &viewport, nullptr);
        cairo_surface_set_device_scale(surface, 1, 1);
    }
}

// Treats each pixel as one 32-bit word, with alpha in its top byte for ARGB32. The stride counts
// bytes, so it is applied before the cast. Flush the surface before reading through this, and mark
// it dirty after writing.
std::span<std::uint32_t> rowOf(cairo_surface_t* surface, int y) {
    unsigned char* row =
        cairo_image_surface_get_data(surface) + std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface);
    return {reinterpret_cast<std::uint32_t*>(row), static_cast<std::size_t>(cairo_image_surface_get_width(surface))};
}

// Joins the painted stretch of each row. Ink in pixels 3 to 6 gives left 3 and right 7, as the
// right edge is exclusive. In a blank row both searches stop at the end, which gives a box of no
// width.
Rect inkOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Rect ink;
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        const auto row = rowOf(surface, y);
        const auto painted = [](std::uint32_t pixel) { return pixel != 0; };
        const auto left = std::ranges::find_if(row, painted);
        const auto right = std::find_if(row.rbegin(), std::reverse_iterator(left), painted).base();
        ink = ink.united({static_cast<double>(left - row.begin()), static_cast<double>(y),
                          static_cast<double>(right - row.begin()), y + 1.0});
    }
    return ink;
}

// The part may reach beyond the surface; cairo leaves those pixels transparent, and haloOf() gets
// its margin that way. The flush lets callers read the copy's memory directly.
Surface copyOf(cairo_surface_t* surface, const Rect& part) {
    Surface copy = makeSurface(part);
    const Cairo context(cairo_create(copy.get()));
    cairo_set_source_surface(context.get(), surface, -part.left, -part.top);
    cairo_paint(context.get());
    cairo_surface_flush(copy.get());
    return copy;
}

/// One pass of a box blur along the rows, which leaves the image transposed for the next pass.
std::vector<float> blurAndTranspose(const std::vector<float>& image, int width, int height, int radius) {
    std::vector<float> result(image.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? image[y * width + x] : 0.F; };
        float sum = 0;
        // The sum slides along the row, so the cost doesn't grow with the radius. Starting at
        // -radius fills the window before the first pixel is written. With radius 1, the row 0 3 0
        // becomes 1 1 1; pixels beyond the edges count as 0.
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0) {
                result[x * height + y] = sum / static_cast<float>(2 * radius + 1);
            }
        }
    }
    return result;
}

} // namespace

// Four bytes a pixel for the surface, plus the packing: a raster that holds both counts both. The
// cache's budget rests on this sum.
std::size_t Raster::bytes() const {
    return (surface ? static_cast<std::size_t>(extentOf(surface.get()).area()) * 4 : 0) +
           (packed ? packed->bytes() : 0);
}

// The packing is shared with the result, so dropping the surface again later needs no new
// compression. Without a packing the result has no surface either, so callers check onlyPacked()
// first.
Raster Raster::unpacked(BandCrew& crew) const {
    return {packed ? packed->unpack(crew) : nullptr, toPixels, valid, halo, packed};
}

// An existing packing is reused. Otherwise the surface is compressed on the calling thread, and
// must have been flushed. A blank raster stays blank.
Raster Raster::packedAlone() const {
    return {nullptr, toPixels, valid, halo,
            packed || !surface ? packed : std::make_shared<const PackedPixels>(surface.get())};
}

// Works in the picture's own coordinates, as the document gets no transform. A margin of 4 units
// is added on each side, so ink 10 wide gives a box 18 wide. A picture that can't be read, or that
// paints nothing, gives an empty box.
Rect measure(const Picture& picture) {
    const Handle handle = parse(picture, {}, stageRect);
    const RsvgRectangle viewport{0, 0, stageRect.width(), stageRect.height()};
    RsvgRectangle ink{};
    if (!handle || !rsvg_handle_get_geometry_for_layer(handle.get(), "#picture", &viewport, &ink, nullptr, nullptr)) {
        return {};
    }
    const Rect bounds{ink.x, ink.y, ink.x + ink.width, ink.y + ink.height};
    return bounds.empty() ? Rect{} : bounds.grown(4).intersection(everywhere);
}

Raster rasterise(const Picture& picture, const Matrix& toDevice, const Rect& pixels, bool hurried) {
    // Moves the corner of `pixels` to the surface's origin: with a corner at (100, 50), the
    // device's point (120, 80) lands on (20, 30).
    const Matrix toPixels = Matrix::translation({-pixels.left, -pixels.top}) * toDevice;
    if (pixels.empty()) {
        return {nullptr, toPixels, everywhere, {}, nullptr};
    }
    Surface surface = makeSurface(pixels);
    // Each new thread would have to load the fonts for itself.
    const int bands = hurried && !hasText(picture) ? std::min(bandsFor(pixels, 500'000), 4) : 1;
    // Each band parses the picture into a handle of its own, so the threads share none of
    // librsvg's objects. The shift by part.top brings the band's rows to the top of its surface.
    // With one band no thread is started.
    BandCrew(bands).draw(surface.get(), extentOf(surface.get()), bands, [&](cairo_surface_t* band, const Rect& part) {
        render(picture, Matrix::translation({0, -part.top}) * toPixels, band);
    });

    const Rect ink = inkOf(surface.get());
    // Cutting would cost a copy and save less than a tenth of the pixels.
    if (ink.area() > 0.9 * pixels.area()) {
        return {std::move(surface), toPixels, everywhere, {}, nullptr};
    }
    return {ink.empty() ? nullptr : copyOf(surface.get(), ink),
            Matrix::translation({-ink.left, -ink.top}) * toPixels,
            everywhere,
            {},
            nullptr};
}

// The raster must have its surface, not just a packing. Rounding outwards keeps the last columns
// and rows: 401 pixels across become 101. The matrix shrinks along with the pixels, so the cache
// can tell how coarse the miniature is.
Raster miniatureOf(const Raster& raster) {
    const Matrix shrink = Matrix::scaling(0.25, 0.25);
    Surface surface = makeSurface(shrink(extentOf(raster.surface.get())).roundedOut());
    const Cairo context(cairo_create(surface.get()));
    cairo_scale(context.get(), shrink.a, shrink.d);
    cairo_set_source_surface(context.get(), raster.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint(context.get());
    return {std::move(surface), shrink * raster.toPixels, shrink(raster.valid), raster.halo, nullptr};
}

// The spreads of successive blurs add up as squares, hence the root: a blur of 8 with quality 4
// reaches 16 units.
double reachOf(const Glow& glow) {
    return glow.blur * std::sqrt(glow.quality);
}

Raster haloOf(const Raster& raster, const Glow& glow, double pixelsPerUnit) {
    // A whole number of pixels, so that the copy below is a plain shift and isn't smoothed.
    const double margin = std::ceil(reachOf(glow) * pixelsPerUnit);
    const Matrix shift = Matrix::translation({margin, margin});
    Raster halo{nullptr, shift * raster.toPixels, shift(raster.valid), glow, nullptr};
    if (!raster.surface) {
        return halo;
    }
    halo.surface = copyOf(raster.surface.get(), extentOf(raster.surface.get()).grown(margin));
    cairo_surface_flush(halo.surface.get());
    const int width = cairo_image_surface_get_width(halo.surface.get());
    const int height = cairo_image_surface_get_height(halo.surface.get());

    // Only the picture's alpha counts; its colours give way to the glow's.
    std::vector<float> density;
    for (int y = 0; y < height; ++y) {
        for (const std::uint32_t pixel : rowOf(halo.surface.get(), y)) {
            density.push_back(static_cast<float>(pixel >> 24) / 255);
        }
    }
    // Half the blur's width again would drown an icon and its slot in one white patch.
    const int radius = std::max(1, static_cast<int>(std::lround(glow.blur * pixelsPerUnit / 3.5)));
    for (int pass = 0; pass < glow.quality; ++pass) {
        // The inner call blurs along the rows and the outer along the columns, hence the swapped
        // sizes. The second transposition puts the image upright again.
        density = blurAndTranspose(blurAndTranspose(density, width, height, radius), height, width, radius);
    }
    auto next = density.begin();
    for (int y = 0; y < height; ++y) {
        for (std::uint32_t& pixel : rowOf(halo.surface.get(), y)) {
            // The curve starts at 0 and stays within 1 however strong the glow, so no channel
            // overflows: strength 2 at full density gives about 0.86. The running sum's rounding
            // can leave a density just below 0, which is raised to 0.
            const double alpha = 1 - std::exp(-glow.strength * std::max(*next++, 0.F));
            // Cairo expects colours multiplied by alpha. The glow's own top byte is forced to 255
            // so that the same sum yields alpha: at 0.5, the colour 0xFF8000 becomes 0x7F7F4000.
            const auto channel = [&](int bits) {
                return static_cast<std::uint32_t>(alpha * (((glow.colour | 0xFF000000U) >> bits) & 0xFF)) << bits;
            };
            pixel = channel(24) | channel(16) | channel(8) | channel(0);
        }
    }
    cairo_surface_mark_dirty(halo.surface.get());
    return halo;
}

} // namespace kelvaro
