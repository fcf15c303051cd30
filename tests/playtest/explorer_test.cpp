// Tests that the explorer escapes every level with a walkthrough, on several seeds.

#include "playtest/explorer.h"
#include "playtest/reports.h"
#include "playtest/walkthroughs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace kelvaro::playtest {
namespace {

int seedCount() {
    const char* option = std::getenv("KELVARO_EXPLORER_SEEDS");
    // A value that doesn't begin with a number makes `std::stoi` throw.
    return option ? std::stoi(option) : 3;
}

void explore(int level, int seed) {
    // The player and the explorer share one seed, so the replay command needs only that number.
    Player player({.assets = gameAssets, .seed = static_cast<std::uint64_t>(seed)});
    try {
        player.start(level);
        Explorer(player, seed).escape();
    } catch (const std::exception& failure) {
        const std::string script =
            testing::TempDir() + "kelvaro-level" + std::to_string(level) + "-seed" + std::to_string(seed) + ".txt";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before the failure names it. Its last command prints the state, to compare with the one
        // reported here.
        std::ofstream(script) << player.transcript() << "state\n";
        ADD_FAILURE() << failure.what() << '\n'
                      << stateOf(player) << "\nTo replay: playtest --seed " << seed << ' ' << script;
    }
}

using ExplorerRun = testing::TestWithParam<int>;

TEST_P(ExplorerRun, ReachesTheLevelCompletePage) {
    const int seeds = seedCount();
    std::atomic<int> lastSeed = 0;
    // Declared after the counters that the workers use by reference, so the threads are joined
    // before those go. `hardware_concurrency` may return 0, hence the minimum of one.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&, level = GetParam()] {
            // The atomic increment hands each seed to exactly one worker. A worker stops at the
            // first number beyond the last seed.
            for (int seed = ++lastSeed; seed <= seeds; seed = ++lastSeed) {
                explore(level, seed);
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Level, ExplorerRun, testing::ValuesIn(levelsWithWalkthroughs()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace kelvaro::playtest
