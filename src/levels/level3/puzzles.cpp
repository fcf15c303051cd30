#include "levels/level3/cast.h"

namespace kelvaro::level3 {

using namespace std::chrono_literals;
using namespace success;

std::vector<PuzzleRow> puzzles() {
    // clang-format off
    return {
        {"puzzlea1", OrderLock{"s", firstOrder}, {100ms}, {},
            {Advert{}, SetFlag{firstOrderLockOpen}, CallHook{moveinventory}, GotoView{behindFirstOrderLock}, Disarm{}}},
        {"puzzlea2", TileSwap{"r", {2, 1, 4, 3}}, Arming{1ms}.unless(candleMended), {tilesClueSeen},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{candleMended}, CallHook{moveinventory}}},
        {"puzzlea3", CycleLock{"c", 4, {4, 3, 1, 2}}, {100ms}, {candleMended},
            {Advert{}, SetFlag{fourDialLockOpen}, CallHook{moveinventory}, GotoView{behindFourDialLock}, Disarm{}}},
        {"puzzlea4", CycleLock{"n", 11, {11, 6, 9}}, {100ms}, {firstLightLit, firstLightLit + 1, firstLightLit + 2},
            {Advert{}, SetFlag{threeDialLockOpen}, GotoView{behindThreeDialLock}, Disarm{}}},
        {"puzzlea5", OrderLock{"e", secondOrder}, {100ms}, {},
            {Advert{}, SetFlag{secondOrderLockOpen}, CallHook{moveinventory}, GotoView{behindSecondOrderLock},
             Disarm{}}},
    };
    // clang-format on
}

} // namespace kelvaro::level3
