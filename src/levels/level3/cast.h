#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// Level 3. Only its puzzles are written so far.
namespace kelvaro::level3 {

constexpr Flag firstOrderLockOpen{"a4"};
constexpr Flag tilesClueSeen{"a7"};
constexpr Flag candleMended{"a8"}; ///< The tile swap in "z10" is solved; it gates the four-dial lock.
constexpr Flag fourDialLockOpen{"a10"};
constexpr Flag firstLightLit{"a", 27};
constexpr Flag threeDialLockOpen{"a30"};
constexpr Flag secondOrderLockOpen{"a35"};

constexpr const char* firstOrder = "array1";
constexpr const char* secondOrder = "array2";

constexpr std::string_view behindFirstOrderLock = "z6";
constexpr std::string_view behindFourDialLock = "z11";
constexpr std::string_view behindThreeDialLock = "z16";
constexpr std::string_view behindSecondOrderLock = "z17";

/// Takes the items that a solved puzzle has used up.
constexpr Hook moveinventory{"moveinventory"};

[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level3
