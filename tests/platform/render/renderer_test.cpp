// Tests of the renderer: sharp edges at any zoom, painting only what changed, glows, lines and text.

#include "fixture_drawing.h"
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t blue = 0x0000FF;
constexpr std::uint32_t red = 0xFF0000;

// Copies the canvas as 0xRRGGBB values, so a later draw doesn't alter the result. The top byte
// isn't part of the colour and is masked off to let pixels compare with the constants above. The
// rows are read as one unbroken run of 32-bit pixels.
std::vector<std::uint32_t> pixelsOf(const Renderer& renderer) {
    const auto* first = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(renderer.canvas()));
    std::vector<std::uint32_t> pixels(first, first + static_cast<std::size_t>(extentOf(renderer.canvas()).area()));
    for (std::uint32_t& pixel : pixels) {
        pixel &= 0xFFFFFF;
    }
    return pixels;
}

// `x` must be less than the canvas width: a larger one would give a pixel of the next row. The
// whole canvas is copied for each call, so a test that looks at many pixels should call `pixelsOf`
// once.
std::uint32_t pixelAt(const Renderer& renderer, int x, int y) {
    return pixelsOf(renderer).at(y * cairo_image_surface_get_width(renderer.canvas()) + x);
}

struct Rendering : testing::Test {
    /// As the window does it: never waiting, until the workers have caught up.
    Rect settle(Renderer& renderer) const {
        // A change may be painted over several frames, each reporting only its own part, so the
        // parts are united.
        Rect changed;
        for (Renderer::Frame frame; !frame.sharp; std::this_thread::sleep_for(1ms)) {
            frame = renderer.draw(stage);
            changed = changed.united(frame.changed);
        }
        return changed;
    }

    // The order of these members matters: `level` is made on `stage`, and `box` is looked up in
    // `level`.
    Stage stage;
    Clip level = stage.root().addChild(
        "", fixtureDrawing("<path d='M0 0h1280v720H0z' fill='#00f'/>"
                           "<rect data-name='box' transform='translate(200 120)' width='120' height='120' fill='#f00'/>"
                           "<text data-name='score' x='640' y='500' font-size='80' text-anchor='middle' fill='#f00'/>"
                           "<g data-name='paper'/>"));
    Clip box = level.child("box");
};

TEST_F(Rendering, EdgesAreSharpAtAnySizeAndZoom) {
    Renderer renderer(640, 360);
    settle(renderer);
    // The window is half the drawing's size, so the box's left edge at 200 falls exactly on pixel
    // 100.
    EXPECT_EQ(pixelAt(renderer, 99, 90), blue);
    EXPECT_EQ(pixelAt(renderer, 100, 90), red);

    renderer.resize(1920, 720);
    level.setScale({11, 11});
    level.setPosition({-2000, -1300});
    settle(renderer);
    // At 1920 x 720 the drawing is stretched 1.5 times across and not at all down. The box's edge
    // is at 200 * 11 - 2000 = 200 units, so at pixel 300. A picture merely enlarged from the
    // earlier size would be blurred here.
    EXPECT_EQ(pixelAt(renderer, 299, 90), blue);
    EXPECT_EQ(pixelAt(renderer, 300, 90), red);
}

TEST_F(Rendering, OnlyWhatChangesIsPaintedAndTheResultIsThatOfAFreshStart) {
    Renderer renderer(640, 360);
    settle(renderer);
    // Nothing has changed since the last frame, so nothing may be painted.
    EXPECT_TRUE(renderer.draw(stage).changed.empty());

    box.tween({.duration = 1s, .x = 400, .alpha = 0.5});
    for (Time now = 100ms; now <= 1s; now += 100ms) {
        stage.advanceTo(now);
        // At half size the box moves from 100..160 to 200..260 across and stays at 60..120 down.
        // The rectangle allowed is that whole path with 10 pixels around it.
        EXPECT_TRUE((Rect{90, 50, 270, 130}.contains(settle(renderer))));
    }
    // A renderer with no history paints everything once. Comparing all pixels finds any trace that
    // the moving box left behind.
    Renderer fresh(640, 360);
    fresh.drawFully(stage.drawList());
    EXPECT_TRUE(pixelsOf(renderer) == pixelsOf(fresh));
}

TEST_F(Rendering, AGlowLiesAroundItsClipAndALineWhereItWasDrawn) {
    Renderer renderer(1280, 720);
    box.setGlow(Glow{.colour = 0x00FF00});
    level.child("paper").beginLine(4, red, {600, 100});
    level.child("paper").lineTo({700, 100});
    settle(renderer);
    // The mask keeps the green channel, which must be above 0xC0 two pixels outside the box's edge
    // at 200. Just inside the edge the box stays pure red, and 30 pixels away the glow has ended.
    EXPECT_GT(pixelAt(renderer, 198, 180) & 0xFF00, 0xC000);
    EXPECT_EQ(pixelAt(renderer, 201, 180), red);
    EXPECT_EQ(pixelAt(renderer, 170, 180), blue);
    EXPECT_EQ(pixelAt(renderer, 650, 100), red);
}

TEST_F(Rendering, CentredTextStaysCentredHoweverTheWindowIsStretched) {
    // The box is as red as the text and would be counted in the search below.
    box.hide();
    // The angle brackets must show as text and not be read as markup. The H at each end gives
    // upright strokes of solid red, so the outermost red pixels mark the text's edges.
    level.child("score").setText("H<HHHHHH>H");
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2560, 1080}}) {
        Renderer renderer(width, height);
        settle(renderer);
        const auto pixels = pixelsOf(renderer);
        int left = width;
        int right = 0;
        for (int i = 0; i < std::ssize(pixels); ++i) {
            if (pixels[i] == red) {
                left = std::min(left, i % width);
                right = std::max(right, i % width);
            }
        }
        // If no red was found, `left` is still the width and `right` is 0, so this fails too.
        EXPECT_GT(right - left, width / 4);
        // Text centred on the window has its edges equally far from both sides, so their sum is
        // the width. A tolerance of 8 on the sum lets the centre be off by 4 pixels.
        EXPECT_NEAR(left + right, width, 8) << width;
    }
}

TEST(DrawingAhead, APlaceOneTapAwayIsSharpInTheFirstFrameThatShowsIt) {
    Stage stage;
    const Clip place =
        stage.root().addChild("", fixtureDrawing("<path data-on='near' d='M0 0h1280v720H0z' fill='#00f'/>"
                                                 "<g data-on='far'><path d='M0 0h1280v720H0z' fill='#0f0'/>"
                                                 "<circle cx='640' cy='360' r='200' fill='#f00'/></g>",
                                                 "data-labels='near far'"));
    // Names the frame that may come next, so that it can be drawn before it is shown.
    place.expectFrames({"far"});
    Renderer renderer(640, 360);
    while (!renderer.draw(stage).sharp) {
        std::this_thread::sleep_for(1ms);
    }
    // Waits for the work on the expected frame; without it, the check below would depend on how
    // fast the workers are.
    renderer.finishAhead(stage);

    place.gotoFrame("far");
    // A single draw with no waiting: it can be sharp only if the frame was ready beforehand.
    EXPECT_TRUE(renderer.draw(stage).sharp);
    Renderer fresh(640, 360);
    fresh.drawFully(stage.drawList());
    EXPECT_TRUE(pixelsOf(renderer) == pixelsOf(fresh)) << "what was drawn ahead was kept packed, and unpacks whole";
}

// The gradient varies in colour and opacity, and the pixels outside the circle stay clear, so the
// packing is tried on both smooth and empty areas. The arc ends at 6.3, just past a full turn.
TEST(PackedPixels, UnpackToTheSamePixelsInAFractionOfTheBytes) {
    const Surface surface = makeSurface({0, 0, 300, 200});
    const Cairo context(cairo_create(surface.get()));
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 300, 0);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0, 0, 1, 0.2);
    cairo_set_source(context.get(), gradient);
    cairo_arc(context.get(), 150, 100, 90, 0, 6.3);
    cairo_fill(context.get());
    cairo_pattern_destroy(gradient);
    // Cairo may still hold drawing back, so it must be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());

    const PackedPixels packed(surface.get());
    BandCrew crew(4);
    const Surface unpacked = packed.unpack(crew);
    const auto bytes = [](cairo_surface_t* pixels) {
        const auto* first = cairo_image_surface_get_data(pixels);
        return std::vector(first,
                           first + cairo_image_surface_get_stride(pixels) * cairo_image_surface_get_height(pixels));
    };
    EXPECT_TRUE(bytes(unpacked.get()) == bytes(surface.get()));
    EXPECT_LT(packed.bytes() * 4, bytes(surface.get()).size());
}

} // namespace
} // namespace kelvaro

/// Fontconfig keeps its configuration through offsets, which the leak sanitizer can't follow.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    // LeakSanitizer finds this function by its exact name, which is why it has C linkage and
    // stands outside the namespace. Leaks with a matching library or function in their stack
    // aren't reported.
    return "leak:libfontconfig";
}
