// A random order of the numbers in a range, as the boards deal their pieces.

#pragma once

#include "display/random.h"

#include <vector>

namespace kelvaro {

/// Every number from `lo` to `hi` once, in random order. The orders are not equally likely: at each draw the lowest
/// and the highest number left have half the chance of any other.
[[nodiscard]] std::vector<int> generateRandom(int lo, int hi, Random& random);

} // namespace kelvaro
