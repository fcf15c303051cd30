// RasterWorkers, the threads that draw ordered rasters so that the game never waits for librsvg.

#pragma once

#include "platform/render/raster.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace kelvaro {

/// An order for one raster.
struct RasterJob {
    PicturePtr picture;
    std::optional<Glow> halo;
    Matrix toDevice;
    Rect screen;                          ///< The device's pixels.
    std::optional<Rect> bounds;           ///< The picture's, if they have been measured.
    bool moving = false;                  ///< It is wanted whole, wherever it is now.
    bool keep = false;                    ///< It is drawn for later, and comes back packed.
    bool soon = false;                    ///< It is wanted in a moment, so it is drawn on several threads.
    std::shared_ptr<const Raster> toPack; ///< Instead of drawing anything, this is packed for later.

    [[nodiscard]] bool drawsTheSameAs(const RasterJob& other) const;
};

struct RasterResult {
    PicturePtr picture;
    Rect bounds;
    std::vector<Raster> rasters; ///< None if it turned out to lie off the screen.
    bool urgent = false;
};

/// The threads that wait for librsvg so that the game never does.
class RasterWorkers {
public:
    /// The first of them is kept free for urgent jobs. `onResult` is called on a worker, and should only wake the
    /// game's thread.
    RasterWorkers(unsigned count, std::function<void()> onResult);

    /// Each replaces the jobs of its kind that have not been started. Urgent ones go first.
    void setUrgent(const std::vector<RasterJob>& jobs) { replace(urgent_, jobs); }
    void setAhead(const std::vector<RasterJob>& jobs) { replace(ahead_, jobs); }

    [[nodiscard]] std::vector<RasterResult> takeResults();
    /// Returns when there is a result to take, or nothing left to do.
    void waitForResult();
    /// Nothing is left to do, nor to take.
    [[nodiscard]] bool idle();

private:
    void replace(std::deque<RasterJob>& queue, const std::vector<RasterJob>& jobs);
    void work(const std::stop_token& stop, bool drawsAhead);

    std::function<void()> onResult_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<RasterJob> urgent_;
    std::deque<RasterJob> ahead_;
    std::list<RasterJob> running_;
    std::vector<RasterJob> finished_; ///< Those whose results have not been taken.
    std::vector<RasterResult> results_;
    std::vector<std::jthread> threads_;
};

/// Whether a picture this large on the device is worth drawing whole although only part of it shows.
[[nodiscard]] bool fitsWhole(const Rect& pixels, const Rect& screen, bool moving);

} // namespace kelvaro
