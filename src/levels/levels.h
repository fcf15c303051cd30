// The built-in levels: what is written of each, and those of them that can be played.

#pragma once

#include "host/level_class.h"
#include "puzzles/table.h"
#include "scene/level_rules.h"

namespace kelvaro {

/// What is written of one built-in level so far.
struct LevelContent {
    std::string name; ///< Its class name, "level1" to "level10".
    Family family;
    /// Empty until its rules are written: then it can't be played yet, but its puzzles can be tried.
    std::function<LevelRules()> rules;
    std::vector<PuzzleRow> puzzles;

    [[nodiscard]] std::string drawing() const { return "levels/" + name + "/level.svg"; }
};

[[nodiscard]] const std::vector<LevelContent>& builtInContent();

/// The levels that can be played.
[[nodiscard]] LevelRegistry builtInLevels();

} // namespace kelvaro
