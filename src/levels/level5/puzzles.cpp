// The puzzle rows of the bell-ringer's loft: the lantern's picture, the bells' order, the four glasses and the sampler.

#include "levels/level5/cast.h"

namespace kelvaro::level5 {

using namespace std::chrono_literals;
using namespace success;

std::vector<PuzzleRow> puzzles() {
    const auto fourFrom = [](Flag first) { return std::vector{first, first + 1, first + 2, first + 3}; };
    // clang-format off
    return {
        // The picture that the lit lantern throws
        {"soll1", CycleLock{"s", 11, {4, 7, 9}}, {100ms}, {lanternLit},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{lanternCupboardOpen}, GotoView{lanternCupboard}}},
        // The order of the bells on their yoke
        {"soll2", CycleLock{"s", 4, {2, 3, 1, 4}}, {100ms}, fourFrom(firstBellHung),
            {Disarm{}, Wait{300ms}, Advert{}, SetFlag{bellCupboardOpen}, GotoView{bellCupboard}}},
        // The four lit glasses
        {"soll3", CycleLock{"l", 4, {4, 2, 3, 1}}, {100ms}, fourFrom(firstGlassLit),
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{glassCupboardOpen}, CallHook{glassesSpent},
             GotoView{glassCupboard}}},
        // The stitched sampler
        {"soll4", CycleLock{"l", 3, {3, 2, 1, 1, 2, 1, 1, 3, 2}}, {100ms}, {greenStitched},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{stitchCupboardOpen}, CallHook{hoopSpent},
             GotoView{stitchCupboard}}},
    };
    // clang-format on
}

} // namespace kelvaro::level5
