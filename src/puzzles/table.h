// PuzzleRow, all that a level says of one puzzle, and when its clip is armed.

#pragma once

#include "puzzles/games.h"
#include "puzzles/success.h"
#include "scene/script.h"

#include <optional>

namespace kelvaro {

/// When a new puzzle clip starts to take taps.
struct Arming {
    /// Without one it is armed as it is created. Even a delay of 0 ends after the view has been restored.
    std::optional<Time> delay{};
    std::optional<Flag> solvedFlag{}; ///< Keeps it unarmed if set.

    [[nodiscard]] Arming unless(Flag flag) const { return {delay, flag}; }
};

/// All that there is to know about one puzzle. Each level lists its own, in the names of its cast.
struct PuzzleRow {
    std::string_view className;
    PuzzleGame game;
    Arming arming;
    std::vector<Flag> gate; ///< The flags without which the right answer does nothing.
    std::vector<success::Step> success;
};

/// The names that a row uses, for checking them against the level and its drawing.
[[nodiscard]] Mentions mentionsOf(const PuzzleRow& row);

} // namespace kelvaro
