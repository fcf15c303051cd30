#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// Level 7. Only its puzzles are written so far.
namespace kelvaro::level7 {

constexpr Flag clockClueSeen{"ph8"};
constexpr Flag clockSet{"openclock"};
constexpr Flag tilesClueSeen{"ph9"};
constexpr Flag rightTilesLit{"openmatch"};
constexpr Flag swapClueSeen{"ph5"};
constexpr Flag tilesSwapped{"openswap1"};

/// Where the swapped tiles are kept, tile by tile, for their solved picture.
constexpr const char* swappedTiles = "i";

constexpr std::string_view behindSwap = "s11";

constexpr Hook clockSpent{"freefun1"};
constexpr Hook rightTilesSpent{"freefun2"};
constexpr Hook swapSpent{"freefun3"};

[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level7
