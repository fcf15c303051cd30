#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// Level 8. Only its puzzles are written so far.
namespace kelvaro::level8 {

constexpr Flag numberClueSeen{"use1"};
constexpr Flag numberLockOpen{"opennumber"};
constexpr Flag picturesInOrder{"opendrag"};
constexpr Flag cardsMatched{"openmatch"};
constexpr Flag swapClueSeen{"ph12"};
constexpr Flag windowSwapped{"openswap"};

/// Where the matched cards are kept, card by card, for their solved picture.
constexpr const char* matchedCards = "i";

constexpr std::string_view behindCircle = "s19";

constexpr Hook windowSpent{"freefun1"};

[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level8
