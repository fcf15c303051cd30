// Finds the best raster to stand in for a picture, and evicts the largest that is longest unwanted.

#include "platform/render/raster_cache.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {

/// Anything coarser is worth replacing ahead of time.
constexpr double coarsestStandIn = 0.17;

// The shift itself is ignored. Within the tolerance, each of the four factors moves a point 1000
// pixels away by less than a tenth of a pixel.
bool onlyShifts(const Matrix& m) {
    constexpr double tolerance = 1e-4;
    return std::max({std::abs(m.a - 1), std::abs(m.b), std::abs(m.c), std::abs(m.d - 1)}) < tolerance;
}

/// Of two stand-ins, the nearer to the device's resolution; too fine is better than too coarse.
double merit(const RasterCache::Match& match) {
    // Inexact matches get at most 1, so an exact one wins. Sharpness 0.5 rates 0.5, while 4 rates
    // about 0.986: being too fine costs little.
    return match.exact ? 2 : std::min(match.sharpness, std::pow(match.sharpness, -0.01));
}

} // namespace

std::optional<Rect> RasterCache::boundsOf(const Picture& picture) const {
    const auto found = entries_.find(picture.id);
    // Known from the first add() for the picture, and still known after its rasters are evicted,
    // as eviction leaves the entry in place.
    return found == entries_.end() ? std::nullopt : std::optional(found->second.bounds);
}

RasterCache::Match RasterCache::find(const RasterJob& wanted, const Rect& needed) {
    Match best;
    // Unpacking would slow the frames of a glide, so while it moves any stand-in ready to paint will do.
    const auto ready = [](const Match& match) { return match.raster->onlyPacked() ? 0 : merit(match); };
    // A rating of 0 rules a raster out, so packed ones are considered only when nothing ready to
    // paint covers the part.
    Held* held = wanted.moving ? choose(wanted, needed, ready, best) : nullptr;
    if (!held) {
        held = choose(wanted, needed, merit, best);
    }
    if (held) {
        held->shownIn = generation_;
        if (held->raster->onlyPacked()) {
            replace(*held, held->raster->unpacked(unpacker_));
            // replace() made a new raster, and the match still points to the packed one. This must
            // come before the eviction, which may move or erase elements of the list that `held`
            // points into. The raster itself stays, having been wanted and shown in this
            // generation.
            best.raster = held->raster;
            while (bytes_ > budget_ && evictOne()) {
            }
        }
    }
    return best;
}

// Among rasters that are sharp enough, the one with fewest bytes rates highest. A miniature at a
// quarter of the device's resolution passes, one at a tenth doesn't. Being chosen marks it as
// wanted, which protects it from removal in this generation.
bool RasterCache::reserve(const RasterJob& wanted, const Rect& needed) {
    const auto thrift = [](const Match& match) {
        return match.sharpness < coarsestStandIn ? 0 : 1 / (1 + static_cast<double>(match.raster->bytes()));
    };
    Match best;
    return choose(wanted, needed, thrift, best) != nullptr;
}

RasterCache::Kept RasterCache::keep(const RasterJob& wanted, const Rect& needed, bool ready,
                                    std::shared_ptr<const Raster>* unpacked) {
    const auto exactness = [](const Match& match) { return match.exact ? 1.0 : 0.0; };
    Match best;
    Held* held = choose(wanted, needed, exactness, best);
    if (!held) {
        return Kept::No;
    }
    if (ready) {
        // Marked as shown, the raster keeps its surface in evictOne() until the next age().
        held->shownIn = generation_;
        if (held->raster->onlyPacked()) {
            replace(*held, held->raster->unpacked(unpacker_));
        }
    }
    // A raster with neither surface nor packing is blank and has nothing to pack, so it counts as
    // packed. `unpacked` is set only when the answer is Kept::Unpacked.
    if (held->raster->packed || !held->raster->surface) {
        return Kept::Packed;
    }
    *unpacked = held->raster;
    return Kept::Unpacked;
}

RasterCache::Held* RasterCache::choose(const RasterJob& wanted, const Rect& needed, double (*rate)(const Match&),
                                       Match& best) {
    const auto found = entries_.find(wanted.picture->id);
    if (found == entries_.end()) {
        return nullptr;
    }
    Held* chosen = nullptr;
    for (Held& held : found->second.rasters) {
        // Goes from the raster's pixels back to the picture and on to the device. Its inverse
        // takes `needed` into the raster's pixels, where it must lie within the valid part, give
        // or take one pixel for rounding.
        const Matrix toDevice = wanted.toDevice * held.raster->toPixels.inverse();
        if (held.raster->halo != wanted.halo || !held.raster->valid.grown(1).contains(toDevice.inverse()(needed))) {
            continue;
        }
        // A raster at half the device's resolution is scaled by 2 each way, so the determinant is
        // 4 and the sharpness 0.5.
        const Match match{held.raster, toDevice, onlyShifts(toDevice), 1 / std::sqrt(std::abs(toDevice.determinant()))};
        if (rate(match) > (chosen ? rate(best) : 0)) {
            best = match;
            chosen = &held;
        }
    }
    if (chosen) {
        // Whatever is chosen, for any of the callers, counts as wanted now. The pointer returned
        // holds only until the entry's list changes.
        chosen->wantedIn = generation_;
    }
    return chosen;
}

void RasterCache::add(RasterResult result) {
    Entry& entry = entries_[result.picture->id];
    entry.bounds = result.bounds;
    for (Raster& raster : result.rasters) {
        // The packing of a raster that is held joins it.
        const auto same = [&](const Held& held) {
            return raster.onlyPacked() && held.raster->surface && !held.raster->packed &&
                   held.raster->toPixels == raster.toPixels && held.raster->halo == raster.halo;
        };
        if (const auto held = std::ranges::find_if(entry.rasters, same); held != entry.rasters.end()) {
            // The arriving raster has only the packing, so it takes a second reference to the
            // surface already held. Each owner then releases its own.
            raster.surface.reset(cairo_surface_reference(held->raster->surface.get()));
            replace(*held, std::move(raster));
            continue;
        }
        const std::size_t size = raster.bytes();
        while (bytes_ + size > budget_ && evictOne()) {
        }
        // An urgent raster is kept even over the budget; any other is dropped if evicting didn't
        // make enough room.
        if (result.urgent || bytes_ + size <= budget_) {
            bytes_ += size;
            entry.rasters.push_back({std::make_shared<const Raster>(std::move(raster)), generation_, 0});
        }
    }
}

// Swaps in a new raster instead of changing the old one, since whoever found that may still be
// painting from it. The byte count is settled first, while both sizes are known.
void RasterCache::replace(Held& held, Raster raster) {
    bytes_ -= held.raster->bytes();
    bytes_ += raster.bytes();
    held.raster = std::make_shared<const Raster>(std::move(raster));
}

bool RasterCache::evictOne() {
    // What is packed as well costs only an unpacking when it is wanted again, so off the screen it goes first.
    Held* shrunk = nullptr;
    for (auto& [id, entry] : entries_) {
        for (Held& held : entry.rasters) {
            if (held.raster->surface && held.raster->packed && held.shownIn != generation_ &&
                (!shrunk || held.raster->bytes() > shrunk->raster->bytes())) {
                shrunk = &held;
            }
        }
    }
    if (shrunk) {
        replace(*shrunk, shrunk->raster->packedAlone());
        return true;
    }

    // Bytes times generations since it was last wanted: 4 MB unwanted for two go before 6 MB
    // unwanted for one. What was wanted in this generation has burden 0 and is not removed.
    const auto burden = [this](const Held& held) { return held.raster->bytes() * (generation_ - held.wantedIn); };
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
        // This gives up only the cache's share; a match handed out earlier keeps its raster alive.
        bytes_ -= worst->raster->bytes();
        list->erase(worst);
    }
    // False means that nothing more can go, which ends the callers' loops even if the budget is
    // still exceeded.
    return list != nullptr;
}

} // namespace kelvaro
