// What the commands `state`, `targets` and `transcript` print. docs/playtest.md lists the keys.

#pragma once

#include "playtest/player.h"

#include <nlohmann/json.hpp>

namespace kelvaro::playtest {

using Json = nlohmann::ordered_json;

[[nodiscard]] Json stateOf(const Player& player);
[[nodiscard]] Json targetsOf(const Player& player);
/// Each action so far as the command that repeats it, with its point rather than a name.
[[nodiscard]] Json transcriptOf(const Player& player);

} // namespace kelvaro::playtest
