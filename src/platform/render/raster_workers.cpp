#include "platform/render/raster_workers.h"

#include <algorithm>
#include <utility>

namespace kelvaro {

namespace {

RasterResult run(const RasterJob& job) {
    RasterResult result{job.picture, job.bounds ? *job.bounds : measure(*job.picture), {}};
    const Rect whole = job.toDevice(result.bounds).roundedOut();
    const double pixelsPerUnit = job.screen.height() / stageRect.height();
    const Rect screen = job.screen.grown(job.halo ? reachOf(*job.halo) * pixelsPerUnit : 0).roundedOut();
    const bool cropped = !fitsWhole(whole, screen, job.moving);
    if (!whole.overlaps(screen) && (cropped || !job.moving)) {
        return result;
    }
    Raster raster = rasterise(*job.picture, job.toDevice, cropped ? whole.intersection(screen) : whole);
    if (cropped) {
        raster.valid = (raster.toPixels * job.toDevice.inverse())(screen);
    }
    result.raster = job.halo ? haloOf(raster, *job.halo, pixelsPerUnit) : std::move(raster);
    return result;
}

} // namespace

bool fitsWhole(const Rect& pixels, const Rect& screen, bool moving) {
    const bool slim = pixels.width() < 4 * screen.width() && pixels.height() < 4 * screen.height();
    return screen.contains(pixels) || (slim && pixels.area() < screen.area() * (moving ? 1.5 : 0.05));
}

bool RasterJob::drawsTheSameAs(const RasterJob& other) const {
    return picture->id == other.picture->id && halo == other.halo &&
           (toDevice == other.toDevice || (moving && other.moving));
}

RasterWorkers::RasterWorkers(unsigned count, std::function<void()> onResult) : onResult_(std::move(onResult)) {
    for (unsigned i = 0; i < count; ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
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

void RasterWorkers::replace(std::deque<RasterJob>& queue, const std::vector<RasterJob>& jobs) {
    const std::lock_guard lock(mutex_);
    queue.clear();
    for (const RasterJob& job : jobs) {
        const auto same = [&](const RasterJob& other) { return job.drawsTheSameAs(other); };
        if (std::ranges::none_of(running_, same) && std::ranges::none_of(finished_, same) &&
            std::ranges::none_of(urgent_, same) && std::ranges::none_of(queue, same)) {
            std::erase_if(ahead_, same);
            queue.push_back(job);
        }
    }
    if (!queue.empty()) {
        changed_.notify_all();
    }
}

void RasterWorkers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [&] { return !urgent_.empty() || !ahead_.empty(); }) && !stop.stop_requested()) {
        const bool urgent = !urgent_.empty();
        auto& queue = urgent ? urgent_ : ahead_;
        const auto job = running_.insert(running_.end(), std::move(queue.front()));
        queue.pop_front();

        lock.unlock();
        RasterResult result = run(*job);
        result.urgent = urgent;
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
