// The worker threads that draw rasters, the urgent ones first and what may come next behind them.

#include "platform/render/raster_workers.h"

#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace kelvaro {

namespace {

constexpr std::size_t largeRaster = 100 << 10;

RasterResult run(const RasterJob& job, bool urgent) {
    RasterResult result{job.picture, job.bounds ? *job.bounds : measure(*job.picture), {}, urgent};
    if (job.toPack) {
        result.rasters.push_back(job.toPack->packedAlone());
        return result;
    }
    const Rect whole = job.toDevice(result.bounds).roundedOut();
    const double pixelsPerUnit = job.screen.height() / stageRect.height();
    const Rect screen = job.screen.grown(job.halo ? reachOf(*job.halo) * pixelsPerUnit : 0).roundedOut();
    const bool cropped = !fitsWhole(whole, screen, job.moving);
    if (!whole.overlaps(screen) && (cropped || !job.moving)) {
        return result;
    }
    Raster raster =
        rasterise(*job.picture, job.toDevice, cropped ? whole.intersection(screen) : whole, urgent || job.soon);
    if (cropped) {
        raster.valid = (raster.toPixels * job.toDevice.inverse())(screen);
    }
    // It stays in the cache long after its original, so that going back to a view needs no wait either.
    if (urgent && !job.halo && raster.bytes() > largeRaster) {
        result.rasters.push_back(miniatureOf(raster));
    }
    if (job.halo) {
        raster = haloOf(raster, *job.halo, pixelsPerUnit);
    }
    result.rasters.push_back(job.keep ? raster.packedAlone() : std::move(raster));
    return result;
}

} // namespace

bool fitsWhole(const Rect& pixels, const Rect& screen, bool moving) {
    const bool slim = pixels.width() < 4 * screen.width() && pixels.height() < 4 * screen.height();
    return screen.contains(pixels) || (slim && pixels.area() < screen.area() * (moving ? 1.5 : 0.05));
}

bool RasterJob::drawsTheSameAs(const RasterJob& other) const {
    return picture->id == other.picture->id && halo == other.halo && !toPack == !other.toPack &&
           (toDevice == other.toDevice || (moving && other.moving));
}

RasterWorkers::RasterWorkers(unsigned count, std::function<void()> onResult) : onResult_(std::move(onResult)) {
#ifdef __GLIBC__
    // Left to adapt, glibc soon keeps freed rasters in the heap of every thread that ever drew one.
    mallopt(M_MMAP_THRESHOLD, 64 << 10);
    mallopt(M_TRIM_THRESHOLD, 256 << 10);
    // Nor does each of the many drawing threads need a heap of its own, which would hold on to freed pieces too.
    mallopt(M_ARENA_MAX, 2);
#endif
    for (unsigned i = 0; i < count; ++i) {
        threads_.emplace_back([this, drawsAhead = i > 0](const std::stop_token& stop) { work(stop, drawsAhead); });
    }
}

std::vector<RasterResult> RasterWorkers::takeResults() {
    const std::lock_guard lock(mutex_);
    finished_.clear();
    return std::exchange(results_, {});
}

void RasterWorkers::waitForResult() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !results_.empty() || (urgent_.empty() && ahead_.empty() && running_.empty()); });
}

bool RasterWorkers::idle() {
    const std::lock_guard lock(mutex_);
    return urgent_.empty() && ahead_.empty() && running_.empty() && results_.empty();
}

void RasterWorkers::replace(std::deque<RasterJob>& queue, const std::vector<RasterJob>& jobs) {
    const std::lock_guard lock(mutex_);
    queue.clear();
    const bool urgent = &queue == &urgent_;
    for (const RasterJob& job : jobs) {
        const auto same = [&](const RasterJob& other) { return job.drawsTheSameAs(other); };
        // What is being drawn for later, on one thread, would come too late for a frame that wants it now.
        const auto inTime = [&](const RasterJob& other) {
            return same(other) && !(urgent && other.keep && !other.soon);
        };
        if (std::ranges::none_of(running_, inTime) && std::ranges::none_of(finished_, same) &&
            std::ranges::none_of(urgent_, same) && std::ranges::none_of(queue, same)) {
            std::erase_if(ahead_, same);
            queue.push_back(job);
        }
    }
    if (!queue.empty()) {
        changed_.notify_all();
    }
}

void RasterWorkers::work(const std::stop_token& stop, bool drawsAhead) {
#ifdef __GLIBC__
    // The frame that is being painted goes before any picture for a later one.
    setpriority(PRIO_PROCESS, gettid(), 10);
#endif
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [&] { return !urgent_.empty() || (drawsAhead && !ahead_.empty()); }) &&
           !stop.stop_requested()) {
        const bool urgent = !urgent_.empty();
        auto& queue = urgent ? urgent_ : ahead_;
        const auto job = running_.insert(running_.end(), std::move(queue.front()));
        queue.pop_front();

        lock.unlock();
        RasterResult result = run(*job, urgent);
        lock.lock();

        results_.push_back(std::move(result));
        finished_.push_back(std::move(*job));
        running_.erase(job);
        changed_.notify_all();
        if (onResult_ && results_.size() == 1) {
            onResult_();
        }
    }
}

} // namespace kelvaro
