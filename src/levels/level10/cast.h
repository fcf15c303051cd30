#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// Level 10. Only its puzzles are written so far.
namespace kelvaro::level10 {

constexpr Flag drawerGate{"a18"};
constexpr Flag drawerLockOpen{"a20"};
constexpr Flag bigLockClueSeen{"p4"};
constexpr Flag bigLockOpen{"a10"};
constexpr Flag starLockClueSeen{"p2"};
constexpr Flag starLockOpen{"a22"};
constexpr Flag candleLit{"a36"};
constexpr Flag tilesTurned{"a37"};
constexpr Flag numberClueSeen{"a41"};
constexpr Flag numberLockOpen{"a43"};

[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level10
