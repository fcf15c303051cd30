#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// Level 9. Only its puzzles are written so far.
namespace kelvaro::level9 {

constexpr Flag firstSymbolClueSeen{"clg1"};
constexpr Flag secondSymbolClueSeen{"clg2"};
constexpr Flag symbolLockOpen{"opensymbol"};
constexpr Flag colourClueSeen{"ph12"};
constexpr Flag colourLockOpen{"opencolors"};
constexpr Flag buttonsClueSeen{"use22"};
constexpr Flag buttonsPressed{"opencount"};
constexpr Flag wordClueSeen{"clg3"};
constexpr Flag wordSpelt{"openrod"};

[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level9
