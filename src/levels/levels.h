#pragma once

#include "host/level_host.h"

namespace kelvaro {

[[nodiscard]] LevelRegistry builtInLevels();

} // namespace kelvaro
