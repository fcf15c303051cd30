// Paints a stage's draw list from cached rasters, only where it changed, and orders what is missing.

#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelvaro {

namespace {

/// The cache holds this many screenfuls.
constexpr double cachedScreens = 6;
/// What may come next is drawn at this fraction of the window's resolution, which does for a first frame.
constexpr double previewResolution = 1.0 / 3;
/// A picture smaller than this part of the screen is drawn ahead sharp at once.
constexpr double smallPicture = 16;

// One hardware thread is left out of the count, within limits of 2 and 6: 4 give 3 workers, 16
// give 6. An unknown count of 0 wraps round and gives 6. The lower limit matters because the first
// worker takes urgent jobs alone, so a second is needed to draw ahead.
unsigned workerCount() {
    return std::clamp(std::thread::hardware_concurrency() - 1, 2U, 6U);
}

void transform(cairo_t* context, const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
    cairo_transform(context, &matrix);
}

void strokeLine(cairo_t* context, const Line& line, double alpha) {
    const auto channel = [&](int bits) { return ((line.colour >> bits) & 0xFF) / 255.0; };
    cairo_set_source_rgba(context, channel(16), channel(8), channel(0), alpha);
    cairo_set_line_width(context, line.width);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    // After a stroke or a clip cairo has no current point, so the first call here starts the path
    // instead of joining it to something older.
    for (const Point point : line.points) {
        cairo_line_to(context, point.x, point.y);
    }
    cairo_stroke(context);
}

} // namespace

Renderer::Renderer(int width, int height, std::function<void()> onProgress)
    : workers_(workerCount(), std::move(onProgress)) {
    resize(width, height);
}

void Renderer::resize(int width, int height) {
    paintOn(Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)));
}

void Renderer::paintOn(Surface canvas) {
    canvas_ = std::move(canvas);
    const Rect screen = extentOf(canvas_.get());
    toDevice_ = Matrix::scaling(screen.width() / stageRect.width(), screen.height() / stageRect.height());
    // Four bytes a pixel: a canvas of 1280 by 720 allows 6 * 921,600 * 4 bytes, about 22 MB.
    cache_.setBudget(static_cast<std::size_t>(cachedScreens * screen.area() * 4));
    // Both describe the old canvas. Without the painted sprites the next complete frame paints
    // everything, even if the stage has not changed.
    scene_.clear();
    painted_.reset();
}

Renderer::Frame Renderer::draw(const Stage& stage) {
    DrawList items = stage.drawList();
    if (items != scene_) {
        scene_ = std::move(items);
        // What is drawn ahead stays wanted while things move, and is thought over when they rest.
        const bool moving = std::ranges::any_of(scene_, &DrawItem::moving);
        if (!moving) {
            cache_.age();
            plannedAhead_ = false;
        } else if (!moving_) {
            // This runs once, as movement starts, because `moving_` still holds the state of the
            // scene before.
            drawRests(stage.resting());
        }
        moving_ = moving;
    }
    // Even an unchanged scene goes through here, since rasters may have arrived since the last
    // call.
    const Frame frame = draw(scene_);
    // The flag is touched once the frame is sharp, so planning waits for that and then happens
    // once until a changed scene comes to rest.
    if (frame.sharp && !std::exchange(plannedAhead_, true)) {
        drawAhead(stage.upcoming());
    }
    return frame;
}

void Renderer::drawFully(DrawList items) {
    for (DrawItem& item : items) {
        item.moving = false;
    }
    cache_.age();
    while (!draw(items).sharp) {
        workers_.waitForResult();
    }
}

void Renderer::finishAhead(const Stage& stage) {
    while (!workers_.idle()) {
        workers_.waitForResult();
        // Drawing takes the results, without which the workers would never count as idle. It may
        // also order more, hence the loop.
        draw(stage);
    }
}

void Renderer::save(const std::filesystem::path& png) const {
    if (cairo_surface_write_to_png(canvas_.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

Renderer::Frame Renderer::draw(const DrawList& items) {
    // Taking results makes the workers forget those jobs, so they must reach the cache before the
    // lookups below, or the same rasters would be ordered again.
    for (RasterResult& result : workers_.takeResults()) {
        cache_.add(std::move(result));
    }
    Frame frame{.changed = {}, .complete = true, .sharp = true};
    std::vector<Sprite> sprites;
    std::vector<RasterJob> jobs;
    for (const DrawItem& item : items) {
        if (!item.picture) {
            sprites.push_back(spriteOfLine(item));
            continue;
        }
        const RasterJob job = jobFor(item, 1);
        const Rect pixels = pixelsOf(item, job);
        // What does not show is neither ordered nor missed, so it cannot hold the frame back.
        if (pixels.empty()) {
            continue;
        }
        RasterCache::Match match = cache_.find(job, pixels);
        frame.complete = frame.complete && match.raster;
        // At rest anything but an exact match is ordered and leaves the frame unsharp, while a
        // moving item makes do with any raster found.
        if (!match.raster || (!match.exact && !item.moving)) {
            frame.sharp = false;
            jobs.push_back(job);
        } else if (match.sharpness < 0.7 && fitsWhole(job.toDevice(*job.bounds), job.screen, true)) {
            // The frame still counts as sharp; this merely replaces a poor match. Pictures too
            // large to draw whole are left as they are: on 1280 by 720, one that reaches beyond
            // the screen must stay under 1.5 * 921,600 = 1,382,400 pixels.
            jobs.push_back(job);
        }
        // A raster without a surface counts as found but has nothing to paint.
        if (match.raster && match.raster->surface) {
            if (match.exact) {
                // An exact match needs no scaling, so a shift by whole pixels is enough: 10.4
                // becomes 10. At a fraction the bilinear filter would blend neighbouring pixels
                // and blur it.
                match.toDevice = Matrix::translation({std::round(match.toDevice.e), std::round(match.toDevice.f)});
            }
            const Rect ink = match.toDevice(extentOf(match.raster->surface.get())).roundedOut();
            sprites.push_back({match.raster, {}, match.toDevice, item.alpha, pixels.intersection(ink)});
        }
    }
    // An empty list is passed on too, as it drops orders from earlier frames that have not been
    // started.
    workers_.setUrgent(jobs);
    // With a raster missing nothing is painted, `changed` stays empty and the last frame stays up.
    if (frame.complete) {
        frame.changed = paint(std::move(sprites));
    }
    return frame;
}

void Renderer::drawAhead(const Upcoming& upcoming) {
    // Coarse first frames of everything large come first, then the places one tap away as sharp as they will be
    // shown, largest first since they would take longest to draw when tapped, then the small things here.
    std::vector<RasterJob> previews;
    std::vector<RasterJob> packs;
    std::vector<RasterJob> sharp;
    std::vector<RasterJob> smallPreviews;
    const double screen = extentOf(canvas_.get()).area();
    for (const DrawList* items : {&upcoming.resting, &upcoming.elsewhere, &upcoming.here}) {
        const bool oneTapAway = items != &upcoming.here;
        for (const DrawItem& item : *items) {
            const RasterJob job = jobFor(item, 1);
            const Rect pixels = pixelsOf(item, job);
            if ((!item.moving && pixels.empty()) || !item.matrix.invertible()) {
                continue;
            }
            const bool drawnSharp = oneTapAway && !item.moving;
            // A small picture is drawn sharp about as soon as coarsely.
            const bool small = pixels.area() < screen / smallPicture;
            // Small means under a sixteenth of the screen, 57,600 pixels on 1280 by 720. A preview
            // has a third of the resolution each way, so about a ninth of the pixels.
            if (!(drawnSharp && small) && !cache_.reserve(job, pixels)) {
                (small && !oneTapAway ? smallPreviews : previews).push_back(jobFor(item, previewResolution));
            }
            // Where a glide comes to rest is wanted ready to paint all through the glide.
            const bool ready = items == &upcoming.resting;
            if (const auto keeping = drawnSharp ? keepingJob(item, ready) : std::nullopt) {
                (keeping->toPack ? packs : sharp).push_back(*keeping);
            }
        }
    }
    // Pictures not measured yet count as a full screen, and so sort among the largest.
    const auto area = [](const RasterJob& job) {
        return job.bounds ? job.toDevice(*job.bounds).intersection(job.screen).area() : job.screen.area();
    };
    std::ranges::stable_sort(sharp, std::greater{}, area);
    // Workers take jobs from the front, so this order is the priority: large previews, packing,
    // sharp pictures, small previews. They go in one call because each call replaces the queue.
    for (const auto* jobs : {&packs, &sharp, &smallPreviews}) {
        previews.insert(previews.end(), jobs->begin(), jobs->end());
    }
    workers_.setAhead(previews);
}

void Renderer::drawRests(const DrawList& resting) {
    std::vector<RasterJob> jobs;
    for (const DrawItem& item : resting) {
        const RasterJob job = jobFor(item, 1);
        if (item.matrix.invertible() && !pixelsOf(item, job).empty()) {
            if (auto keeping = keepingJob(item, false)) {
                // This has the raster drawn on several threads, and tells the workers that a
                // running job is in time for an urgent order of the same picture, which is then
                // not drawn twice.
                keeping->soon = true;
                jobs.push_back(*keeping);
            }
        }
    }
    // Passing an empty list would throw away what is still queued from the last plan.
    if (!jobs.empty()) {
        workers_.setAhead(jobs);
    }
}

// The cache's answer picks the job: nothing kept means drawing and then packing, an unpacked
// raster is packed without drawing, and a packed one needs no job.
std::optional<RasterJob> Renderer::keepingJob(const DrawItem& item, bool ready) {
    RasterJob job = jobFor(item, 1);
    std::shared_ptr<const Raster> unpacked;
    switch (cache_.keep(job, pixelsOf(item, job), ready, &unpacked)) {
    case RasterCache::Kept::No: job.keep = true; return job;
    case RasterCache::Kept::Unpacked: job.toPack = std::move(unpacked); return job;
    case RasterCache::Kept::Packed: break;
    }
    return std::nullopt;
}

RasterJob Renderer::jobFor(const DrawItem& item, double resolution) const {
    const Matrix reduce = Matrix::scaling(resolution, resolution);
    return {item.picture,
            item.halo,
            reduce * toDevice_ * item.matrix,
            reduce(extentOf(canvas_.get())).roundedOut(),
            cache_.boundsOf(*item.picture),
            item.moving,
            false,
            false,
            nullptr};
}

Rect Renderer::pixelsOf(const DrawItem& item, const RasterJob& job) const {
    if (!item.matrix.invertible()) {
        return {};
    }
    const Rect shown = toDevice_(item.window).roundedOut().intersection(job.screen);
    if (!job.bounds || job.bounds->empty()) {
        return job.bounds ? Rect{} : shown;
    }
    const double reach = item.halo ? reachOf(*item.halo) * toDevice_.d : 0;
    return job.toDevice(*job.bounds).grown(reach).roundedOut().intersection(shown);
}

Renderer::Sprite Renderer::spriteOfLine(const DrawItem& item) const {
    const Matrix toDevice = toDevice_ * item.matrix;
    const Rect pixels = toDevice(boundsOf(item.line.points).grown(item.line.width));
    return {nullptr, item.line, toDevice, item.alpha, pixels.intersection(toDevice_(item.window)).roundedOut()};
}

Rect Renderer::paint(std::vector<Sprite> sprites) {
    Rect changed = painted_ ? Rect{} : everywhere;
    const auto addMissing = [&](const std::vector<Sprite>& from, const std::vector<Sprite>& in) {
        for (const Sprite& sprite : from) {
            if (std::ranges::find(in, sprite) == in.end()) {
                changed = changed.united(sprite.pixels);
            }
        }
    };
    if (painted_ && *painted_ != sprites) {
        addMissing(*painted_, sprites);
        addMissing(sprites, *painted_);
    }
    painted_ = std::move(sprites);
    changed = changed.intersection(extentOf(canvas_.get()));
    if (changed.empty()) {
        return {};
    }

    painters_.draw(canvas_.get(), changed, bandsFor(changed, 25'000),
                   [this](cairo_surface_t* band, const Rect& pixels) {
                       const Cairo context(cairo_create(band));
                       cairo_paint(context.get());
                       cairo_translate(context.get(), -pixels.left, -pixels.top);
                       for (const Sprite& sprite : *painted_) {
                           if (sprite.pixels.overlaps(pixels) && sprite.toDevice.invertible()) {
                               sprite.paint(context.get());
                           }
                       }
                   });
    return changed;
}

void Renderer::Sprite::paint(cairo_t* context) const {
    cairo_save(context);
    addRectangle(context, pixels);
    cairo_clip(context);
    transform(context, toDevice);
    if (raster) {
        cairo_set_source_surface(context, raster->surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(context, alpha);
    } else {
        strokeLine(context, line, alpha);
    }
    cairo_restore(context);
}

} // namespace kelvaro
