#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// Level 6. Only its puzzles are written so far.
namespace kelvaro::level6 {

constexpr Flag numberClueSeen{"ph2"};
constexpr Flag numberLockOpen{"opennumber"};
constexpr Flag shapeClueSeen{"n9"};
constexpr Flag shapeLockOpen{"openshape"};
constexpr Flag reelClueSeen{"ph9"};
constexpr Flag reelLockOpen{"openbutt"};
constexpr Flag pathClueSeen{"ph12"};
constexpr Flag pathDrawn{"opendraw"};
constexpr Flag cardsMatched{"openmatch"};
constexpr Flag swapClueSeen{"ph15"};
constexpr Flag tilesSwapped{"openmatch1"};
constexpr Flag clockClueSeen{"n5"};
constexpr Flag clockSet{"openclock"};

/// Where the matched cards and the swapped tiles are kept, tile by tile, for their solved pictures.
constexpr const char* matchedCards = "ii";
constexpr const char* swappedTiles = "i";

constexpr std::string_view behindNumberLock = "s7";
constexpr std::string_view behindShapeLock = "s15";
constexpr std::string_view behindReelLock = "s26";
constexpr std::string_view behindPath = "s4";

constexpr Hook numberLockSpent{"freefun1"};
constexpr Hook shapeLockSpent{"freefun2"};
constexpr Hook reelLockSpent{"freefun3"};
constexpr Hook tilesSpent{"freefun4"};
constexpr Hook clockSpent{"freefun5"};

[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level6
