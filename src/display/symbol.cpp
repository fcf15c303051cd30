// A symbol's labels and children, looked up by name.

#include "display/symbol.h"

#include <algorithm>

namespace kelvaro {

int Symbol::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels, label);
    return found == labels.end() || label.empty() ? 0 : static_cast<int>(found - labels.begin()) + 1;
}

bool Symbol::hasChild(std::string_view name) const {
    return std::ranges::any_of(children,
                               [&](const Layer* layer) { return std::get<Layer::Child>(layer->content).name == name; });
}

} // namespace kelvaro
