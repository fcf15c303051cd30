// Random, the game's one source of chance, the same on every machine for the same seed.

#pragma once

#include <cstdint>
#include <random>

namespace kelvaro {

/// The game's only source of chance. The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// Uniform in [0, 1).
    double next() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

private:
    std::mt19937_64 engine_;
};

} // namespace kelvaro
