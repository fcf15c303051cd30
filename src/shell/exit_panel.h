// The question whether to leave the game, on the Escape key.

#pragma once

#include "display/clip.h"

namespace kelvaro {

/// Asks whether to leave the game, also if the panel is just fading away.
void showExitPanel(const Clip& panel, Action leave);

} // namespace kelvaro
