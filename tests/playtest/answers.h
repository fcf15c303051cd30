#pragma once

#include "playtest/player.h"

namespace kelvaro::playtest {

/// If the clip is a piece of a puzzle, enters that puzzle's answer with the pointer, as far as the pieces can be
/// reached. Whether the puzzle is ready to take its answer is not looked at.
void answerPuzzleAround(const Clip& piece, Player& player);

} // namespace kelvaro::playtest
