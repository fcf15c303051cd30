// How the scene finds a level's puzzle clips among its puzzle rows.

#pragma once

#include "puzzles/table.h"
#include "scene/puzzle_host.h"

namespace kelvaro {

using PuzzleFinder = std::function<BehaviourFactory(std::string_view className, PuzzleHost& host)>;

/// Finds a level's puzzle clips by their class names among its rows, each playing for the level that asks.
[[nodiscard]] PuzzleFinder findAmong(std::vector<PuzzleRow> rows);

} // namespace kelvaro
