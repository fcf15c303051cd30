// Random orders of numbers, for boards that are dealt afresh.

#include "puzzles/random_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kelvaro {

std::vector<int> generateRandom(int lo, int hi, Random& random) {
    std::vector<int> pool(std::max(0, hi - lo + 1));
    std::iota(pool.begin(), pool.end(), lo);
    std::vector<int> order;
    while (!pool.empty()) {
        const auto drawn = pool.begin() + std::lround(random.next() * static_cast<double>(pool.size() - 1));
        order.push_back(*drawn);
        pool.erase(drawn);
    }
    return order;
}

} // namespace kelvaro
