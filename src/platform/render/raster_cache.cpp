// Finds the best raster to stand in for a picture, and evicts the largest that is longest unwanted.

#include "platform/render/raster_cache.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {

/// Anything coarser is worth replacing ahead of time.
constexpr double coarsestStandIn = 0.17;

bool onlyShifts(const Matrix& m) {
    constexpr double tolerance = 1e-4;
    return std::max({std::abs(m.a - 1), std::abs(m.b), std::abs(m.c), std::abs(m.d - 1)}) < tolerance;
}

/// Of two stand-ins, the nearer to the device's resolution; too fine is better than too coarse.
double merit(const RasterCache::Match& match) {
    return match.exact ? 2 : std::min(match.sharpness, std::pow(match.sharpness, -0.01));
}

} // namespace

std::optional<Rect> RasterCache::boundsOf(const Picture& picture) const {
    const auto found = entries_.find(picture.id);
    return found == entries_.end() ? std::nullopt : std::optional(found->second.bounds);
}

RasterCache::Match RasterCache::find(const RasterJob& wanted, const Rect& needed) {
    return choose(wanted, needed, merit);
}

bool RasterCache::reserve(const RasterJob& wanted, const Rect& needed) {
    const auto thrift = [](const Match& match) {
        return match.sharpness < coarsestStandIn ? 0 : 1 / (1 + static_cast<double>(match.raster->bytes()));
    };
    return choose(wanted, needed, thrift).raster != nullptr;
}

RasterCache::Match RasterCache::choose(const RasterJob& wanted, const Rect& needed, double (*rate)(const Match&)) {
    const auto found = entries_.find(wanted.picture->id);
    if (found == entries_.end()) {
        return {};
    }
    Match best;
    Held* chosen = nullptr;
    for (Held& held : found->second.rasters) {
        const Matrix toDevice = wanted.toDevice * held.raster->toPixels.inverse();
        if (held.raster->halo != wanted.halo || !held.raster->valid.grown(1).contains(toDevice.inverse()(needed))) {
            continue;
        }
        const Match match{held.raster, toDevice, onlyShifts(toDevice), 1 / std::sqrt(std::abs(toDevice.determinant()))};
        if (rate(match) > (chosen ? rate(best) : 0)) {
            best = match;
            chosen = &held;
        }
    }
    if (chosen) {
        chosen->wantedIn = generation_;
    }
    return best;
}

void RasterCache::add(RasterResult result) {
    Entry& entry = entries_[result.picture->id];
    entry.bounds = result.bounds;
    for (Raster& raster : result.rasters) {
        const std::size_t size = raster.bytes();
        while (bytes_ + size > budget_ && evictOne()) {
        }
        if (result.urgent || bytes_ + size <= budget_) {
            bytes_ += size;
            entry.rasters.push_back({std::make_shared<const Raster>(std::move(raster)), size, generation_});
        }
    }
}

bool RasterCache::evictOne() {
    const auto burden = [this](const Held& held) { return held.bytes * (generation_ - held.wantedIn); };
    std::vector<Held>* list = nullptr;
    std::vector<Held>::iterator worst;
    for (auto& [id, entry] : entries_) {
        const auto candidate = std::ranges::max_element(entry.rasters, {}, burden);
        if (candidate != entry.rasters.end() && burden(*candidate) > (list ? burden(*worst) : 0)) {
            list = &entry.rasters;
            worst = candidate;
        }
    }
    if (list) {
        bytes_ -= worst->bytes;
        list->erase(worst);
    }
    return list != nullptr;
}

} // namespace kelvaro
