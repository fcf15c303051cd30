// RasterCache, the rasters drawn so far within a budget of bytes.

#pragma once

#include "platform/render/raster_workers.h"

#include <unordered_map>

namespace kelvaro {

/// The rasters drawn so far, within a budget of bytes. What is largest and longest unwanted goes first.
class RasterCache {
public:
    struct Match {
        std::shared_ptr<const Raster> raster;
        Matrix toDevice;      ///< From the raster's pixels.
        bool exact = false;   ///< It needs no scaling or turning.
        double sharpness = 0; ///< Its pixels to one of the device's.
    };

    void setBudget(std::size_t bytes) { budget_ = bytes; }
    /// Starts a new scene: only what is found or added from now on counts as wanted.
    void age() { ++generation_; }

    [[nodiscard]] std::optional<Rect> boundsOf(const Picture& picture) const;
    /// The best raster that holds all of `needed`, a part of the device's pixels.
    [[nodiscard]] Match find(const RasterJob& wanted, const Rect& needed);
    /// Whether a first frame could be made of what is held. The smallest raster that would do is kept for it.
    bool reserve(const RasterJob& wanted, const Rect& needed);
    void add(RasterResult result);

private:
    struct Held {
        std::shared_ptr<const Raster> raster;
        std::size_t bytes;
        std::uint64_t wantedIn;
    };
    struct Entry {
        Rect bounds;
        std::vector<Held> rasters;
    };

    Match choose(const RasterJob& wanted, const Rect& needed, double (*rate)(const Match&));
    bool evictOne();

    std::unordered_map<std::size_t, Entry> entries_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace kelvaro
