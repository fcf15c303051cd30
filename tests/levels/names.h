// The names that a drawing declares and the names that a level's rules use without them.

#pragma once

#include "display/drawing.h"
#include "levels/levels.h"

namespace kelvaro {

/// What a level's drawing declares: its views, every clip's name, and the classes that script them.
struct DrawnNames {
    std::set<std::string, std::less<>> views;
    std::set<std::string, std::less<>> clips;
    std::set<std::string, std::less<>> classes;

    explicit DrawnNames(const Drawing& drawing);
};

/// Each name that the rules and puzzle rows use, and that neither the drawing nor the rules themselves give: a view
/// with no frame, a clip or class that isn't drawn, a hook that isn't written, a flag that is read but never set.
[[nodiscard]] std::set<std::string> unknownNames(const LevelRules& rules, const std::vector<PuzzleRow>& puzzles,
                                                 const DrawnNames& drawn);

} // namespace kelvaro
