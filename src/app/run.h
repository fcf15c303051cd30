// Starts the whole game from a command line, for the program and for the window tests alike.

#pragma once

namespace kelvaro {

/// The whole of `kelvaro`: its options, and the game in its window until the player leaves. Returns the exit status.
int run(int argc, char** argv);

} // namespace kelvaro
