// LevelState, the flags, numbers and order sets that one run of a level remembers.

#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kelvaro {

/// All that one run of a level remembers, by the names that its rules, clips and puzzles share.
struct LevelState {
    std::set<std::string, std::less<>> flags;                       ///< Those that are set.
    std::map<std::string, int, std::less<>> numbers;                ///< Counters and stored layouts; 0 at first.
    std::map<std::string, std::vector<int>, std::less<>> orderSets; ///< Symbols, in the order of their pick-up.
};

} // namespace kelvaro
