// RasterCache, the rasters drawn so far within a budget of bytes.

#pragma once

#include "platform/render/raster_workers.h"

#include <unordered_map>

namespace kelvaro {

/// The rasters drawn so far, within a budget of bytes. What is off the screen is kept packed where it can be, and
/// what is largest and longest unwanted goes first.
class RasterCache {
public:
    struct Match {
        std::shared_ptr<const Raster> raster;
        Matrix toDevice;      ///< From the raster's pixels.
        bool exact = false;   ///< It needs no scaling or turning.
        double sharpness = 0; ///< Its pixels to one of the device's.
    };

    /// What is packed is unpacked by that crew, as it is found.
    explicit RasterCache(BandCrew& unpacker) : unpacker_(unpacker) {}

    void setBudget(std::size_t bytes) { budget_ = bytes; }
    /// Starts a new scene: only what is found or added from now on counts as wanted.
    void age() { ++generation_; }

    [[nodiscard]] std::optional<Rect> boundsOf(const Picture& picture) const;
    /// The best raster that holds all of `needed`, a part of the device's pixels.
    [[nodiscard]] Match find(const RasterJob& wanted, const Rect& needed);
    /// Whether a first frame could be made of what is held. The smallest raster that would do is kept for it.
    bool reserve(const RasterJob& wanted, const Rect& needed);
    enum class Kept { No, Packed, Unpacked };
    /// Keeps the exact raster for later, if there is one: what is not yet packed is returned, to be packed. What
    /// must be `ready` to paint, since it will be wanted while things move, is unpacked now and stays so.
    Kept keep(const RasterJob& wanted, const Rect& needed, bool ready, std::shared_ptr<const Raster>* unpacked);
    void add(RasterResult result);

private:
    struct Held {
        std::shared_ptr<const Raster> raster;
        std::uint64_t wantedIn;
        std::uint64_t shownIn;
    };
    struct Entry {
        Rect bounds;
        std::vector<Held> rasters;
    };

    Held* choose(const RasterJob& wanted, const Rect& needed, double (*rate)(const Match&), Match& best);
    void replace(Held& held, Raster raster);
    bool evictOne();

    BandCrew& unpacker_;
    std::unordered_map<std::size_t, Entry> entries_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace kelvaro
