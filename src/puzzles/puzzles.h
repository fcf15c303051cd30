#pragma once

#include "scene/puzzle_host.h"

namespace kelvaro {

/// The puzzle clip of that class name, playing for `host`; nothing if there is no such puzzle.
[[nodiscard]] BehaviourFactory findPuzzle(std::string_view className, PuzzleHost& host);

} // namespace kelvaro
