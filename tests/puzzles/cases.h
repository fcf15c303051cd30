// Case, what is expected of one puzzle, and how to set it on a bench.

#pragma once

#include "puzzles/bench.h"

#include <ostream>

namespace kelvaro {

/// What is expected of one puzzle. None of it is taken from the game's table.
struct Case {
    struct Board {
        std::string svg;
        std::string prefix{};
        std::vector<int> answer{}; ///< 0 for a piece that is not tested.
        int wrap = 0;              ///< Of a lock's dials.
        int shortest = 0;          ///< Presses from the start, if it is a lock.
        std::string orderSet{};    ///< Holds the answer.
    };
    static constexpr int atOnce = -1;

    std::string className;
    Board board;
    int armingMs;
    std::vector<std::string> gate;
    std::string effects; ///< As `Bench::effects` tells them.

    /// The puzzle in a level that is ready for it, but for one flag if that is given.
    [[nodiscard]] std::unique_ptr<Bench> create(const std::string& without = {}, std::uint64_t seed = 1) const;

    friend std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.className; }
};

[[nodiscard]] const std::vector<Case>& allCases();
[[nodiscard]] const Case& caseOf(const std::string& className);

} // namespace kelvaro
