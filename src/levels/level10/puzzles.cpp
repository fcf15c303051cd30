// The puzzle rows of level 10: its locks and its tile pattern.

#include "levels/level10/cast.h"

namespace kelvaro::level10 {

using namespace std::chrono_literals;
using namespace success;

// A lock that is set right before its gate is open stays dead until its view is entered again.
std::vector<PuzzleRow> puzzles() {
    // clang-format off
    return {
        {"puzzle", CycleLock{"n", 3, {1, 2, 3}}, {}, {drawerGate},
            {Disarm{}, Advert{}, Wait{100ms}, CheckGate{}, SetFlag{drawerLockOpen}, Send{"draw_mc.l_mc", 2}}},
        {"puzzle11", CycleLock{"n", 4, {2, 3, 4}}, {}, {bigLockClueSeen},
            {Disarm{}, Wait{100ms}, CheckGate{}, SetFlag{bigLockOpen}, Send{"big_mc", 3}}},
        {"puzzle21", CycleLock{"n", 3, {1, 2, 3}}, {}, {starLockClueSeen},
            {Disarm{}, Wait{100ms}, CheckGate{}, SetFlag{starLockOpen}, Send{"star_mc", 2}}},
        {"puzzle31", TilePattern{"z", {2, 2, 2, 2, 2,
                                       2, 1, 1, 1, 1,
                                       2, 2, 2, 2, 2,
                                       1, 1, 1, 1, 2,
                                       2, 2, 2, 2, 2}}, {}, {candleLit},
            {SetFlag{tilesTurned}, Send{"btab_mc.dor_mc", 2}}},
        {"puzzle41", CycleLock{"num", 10, {6, 3, 7, 2}}, {}, {numberClueSeen},
            {Disarm{}, Wait{100ms}, CheckGate{}, SetFlag{numberLockOpen}, Send{"btab_mc.num_mc", 2}}},
    };
    // clang-format on
}

} // namespace kelvaro::level10
