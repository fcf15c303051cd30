// BandCrew, the threads that draw one large raster together, a band each at a time.

#pragma once

#include "platform/render/cairo_handles.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kelvaro {

/// Threads that draw one surface together, a band each at a time. The caller's thread is one of them, and does
/// whatever the others are too slow to pick up.
class BandCrew {
public:
    /// Gets a surface of its own over the band's pixels, and where those lie.
    using Draw = std::function<void(cairo_surface_t* band, const Rect& pixels)>;

    /// Of that size, as far as there are cores.
    explicit BandCrew(int size);

    /// Returns when all of `part` is drawn.
    void draw(cairo_surface_t* surface, const Rect& part, int bands, const Draw& drawBand);
    /// Calls `task` with each index below `count`, on as many threads as will help, and returns when all are done.
    void forEach(int count, const std::function<void(int)>& task);

private:
    void takeBands(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any ordered_;
    std::condition_variable finished_;
    std::function<void(int)> job_;
    int untaken_ = 0;
    int unfinished_ = 0;
    std::vector<std::jthread> threads_;
};

/// How many bands it takes to keep each to about that many pixels.
[[nodiscard]] int bandsFor(const Rect& part, double pixelsPerBand);

} // namespace kelvaro
