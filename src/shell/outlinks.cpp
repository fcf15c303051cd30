// Opens the rate, more-games and walkthrough links, but only web and app-store addresses.

#include "shell/outlinks.h"

#include <algorithm>
#include <array>

namespace kelvaro {

void Outlinks::open(const std::map<int, std::string>& addresses, int number) const {
    if (const auto found = addresses.find(number); found != addresses.end()) {
        open(found->second);
    }
}

void Outlinks::open(const std::string& address) const {
    constexpr std::array schemes{"https://", "http://", "market://", "itms-apps://"};
    if (std::ranges::any_of(schemes, [&](const char* scheme) { return address.starts_with(scheme); })) {
        links_.open(address);
    }
}

} // namespace kelvaro
