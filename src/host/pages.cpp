// The pages that a level may leave for.

#include "host/pages.h"

#include <algorithm>
#include <array>

namespace kelvaro::pages {

bool isDestination(std::string_view label) {
    const std::array destinations{title, levelSelect, game, levelComplete, finalResults};
    return std::ranges::count(destinations, label) > 0;
}

} // namespace kelvaro::pages
