#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// Level 2. Only its puzzles are written so far.
namespace kelvaro::level2 {

constexpr Flag threeDialClueSeen{"a1"};
constexpr Flag threeDialLockOpen{"a2"};
constexpr Flag fourDialClueSeen{"a3"};
constexpr Flag fourDialLockOpen{"a4"};
constexpr Flag firstOrderLockOpen{"a9"};
constexpr Flag noteRead{"a14"};
constexpr Flag clockSet{"a15"};
constexpr Flag secondOrderLockOpen{"a21"};

constexpr const char* firstOrder = "array1";
constexpr const char* secondOrder = "array2";

constexpr std::string_view behindThreeDialLock = "z6";
constexpr std::string_view behindFourDialLock = "z8";
constexpr std::string_view behindFirstOrderLock = "z9";
constexpr std::string_view behindClock = "z1";
constexpr std::string_view behindSecondOrderLock = "z16";

/// Takes the items that a solved puzzle has used up.
constexpr Hook moveinventory{"moveinventory"};

[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level2
