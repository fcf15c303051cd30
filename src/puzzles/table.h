#pragma once

#include "puzzles/games.h"
#include "puzzles/success.h"

#include <optional>

namespace kelvaro {

/// When a new puzzle clip starts to take taps.
struct Arming {
    /// Without one it is armed as it is created. Even a delay of 0 ends after the view has been restored.
    std::optional<Time> delay{};
    std::string_view solvedFlag{}; ///< Keeps it unarmed if set.

    [[nodiscard]] constexpr Arming unless(std::string_view flag) const { return {delay, flag}; }
};

/// All that there is to know about one puzzle.
struct PuzzleRow {
    std::string_view className;
    PuzzleGame game;
    Arming arming;
    std::vector<std::string_view> gate; ///< The flags without which the right answer does nothing.
    std::vector<success::Step> success;
};

/// Null if no puzzle has that class name.
[[nodiscard]] const PuzzleRow* findPuzzleRow(std::string_view className);

} // namespace kelvaro
