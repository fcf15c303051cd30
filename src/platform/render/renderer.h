// Renderer, which paints the stage into pixels from cached rasters without ever waiting for one.

#pragma once

#include "display/stage.h"
#include "platform/render/bands.h"
#include "platform/render/raster_cache.h"

#include <filesystem>

namespace kelvaro {

/// Paints a stage from cached rasters. It never waits for one: what is missing is ordered from the workers, and
/// meanwhile a scaled copy stands in, or the last frame stays up.
class Renderer {
public:
    struct Frame {
        Rect changed;          ///< The pixels that were painted anew; empty if there is nothing to present.
        bool complete = false; ///< The canvas shows the stage as it is now.
        bool sharp = false;    ///< And nothing at rest on it is a stand-in.
    };

    /// `onProgress` is called on a worker whenever another `draw` would get further.
    Renderer(int width, int height, std::function<void()> onProgress = {});

    void resize(int width, int height);
    /// Paints straight into these pixels from now on, which saves a window copying each frame.
    void paintOn(Surface canvas);
    /// 32-bit pixels, red in bits 16 to 23.
    [[nodiscard]] cairo_surface_t* canvas() const { return canvas_.get(); }

    /// Brings the canvas up to date as far as it can now, and has the workers draw ahead.
    Frame draw(const Stage& stage);
    /// Waits until all of the list, given in stage units, is drawn sharp.
    void drawFully(DrawList items);
    /// Waits until the workers have drawn all that they were asked for, ahead too.
    void finishAhead(const Stage& stage);
    /// Throws `std::runtime_error`.
    void save(const std::filesystem::path& png) const;

private:
    /// A draw item as it lands on the canvas.
    struct Sprite {
        std::shared_ptr<const Raster> raster;
        Line line;
        Matrix toDevice;
        double alpha = 1;
        Rect pixels; ///< It is cut to these.

        bool operator==(const Sprite&) const = default;
        void paint(cairo_t* context) const;
    };

    Frame draw(const DrawList& items);
    /// Orders what may be shown next: a coarse first frame of everything, and the places one tap away at the
    /// window's resolution, packed until they are wanted.
    void drawAhead(const Upcoming& upcoming);
    /// Orders, before anything else, where what is starting to move will come to rest.
    void drawRests(const DrawList& resting);
    /// What keeps the item sharp for later, unless it is kept already: drawing it, or packing what is drawn.
    [[nodiscard]] std::optional<RasterJob> keepingJob(const DrawItem& item, bool ready);
    [[nodiscard]] RasterJob jobFor(const DrawItem& item, double resolution) const;
    [[nodiscard]] Rect pixelsOf(const DrawItem& item, const RasterJob& job) const;
    [[nodiscard]] Sprite spriteOfLine(const DrawItem& item) const;
    Rect paint(std::vector<Sprite> sprites);

    Surface canvas_;
    Matrix toDevice_;
    DrawList scene_;
    bool plannedAhead_ = false;
    bool moving_ = false;
    std::optional<std::vector<Sprite>> painted_;
    BandCrew painters_{8};
    RasterCache cache_{painters_};
    RasterWorkers workers_;
};

} // namespace kelvaro
