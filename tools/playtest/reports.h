// What the commands `state` and `targets` print. docs/playtest.md lists the keys.

#pragma once

#include "playtest/player.h"

#include <nlohmann/json.hpp>

namespace kelvaro::playtest {

using Json = nlohmann::ordered_json;

[[nodiscard]] Json stateOf(const Player& player);
[[nodiscard]] Json targetsOf(const Player& player);

} // namespace kelvaro::playtest
