// Where the walkthroughs are, which levels have one, and how to play one through.

#pragma once

#include "playtest/interpreter.h"

#include <fstream>
#include <iostream>

namespace kelvaro::playtest {

inline const std::filesystem::path sourceFolder = KELVARO_SOURCE_DIR;
// Built from `sourceFolder`, which must therefore stay defined above it.
inline const std::filesystem::path gameAssets = sourceFolder / "assets";

inline std::filesystem::path walkthroughOf(int level) {
    return sourceFolder / "tests/walkthroughs" / ("level" + std::to_string(level) + ".txt");
}

inline std::vector<int> levelsWithWalkthroughs() {
    constexpr int builtInLevelCount = 10;
    std::vector<int> levels;
    for (int level = 1; level <= builtInLevelCount; ++level) {
        // A level without a file is left out, so the tests that take their levels from here skip
        // it without failing.
        if (std::filesystem::exists(walkthroughOf(level))) {
            levels.push_back(level);
        }
    }
    return levels;
}

inline void walkThrough(int level, Player& player, const Action& afterEachCommand = {}) {
    // What the script prints goes to standard output. A failure is not caught here and ends the
    // calling test unless that catches it.
    Interpreter(player, std::cout).run(walkthroughOf(level), afterEachCommand);
}

} // namespace kelvaro::playtest
