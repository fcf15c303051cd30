#include "levels/level2/cast.h"

namespace kelvaro::level2 {

using namespace std::chrono_literals;
using namespace success;

std::vector<PuzzleRow> puzzles() {
    // clang-format off
    return {
        {"puzzle1", CycleLock{"s", 3, {2, 3, 1}}, {100ms}, {threeDialClueSeen},
            {Advert{}, SetFlag{threeDialLockOpen}, GotoView{behindThreeDialLock}, Disarm{}}},
        {"puzzle2", CycleLock{"t", 3, {2, 3, 2, 2}}, {100ms}, {fourDialClueSeen},
            {Advert{}, SetFlag{fourDialLockOpen}, GotoView{behindFourDialLock}, Disarm{}}},
        {"puzzle3", OrderLock{"b", firstOrder}, {100ms}, {},
            {Advert{}, SetFlag{firstOrderLockOpen}, CallHook{moveinventory}, GotoView{behindFirstOrderLock}, Disarm{}}},
        {"puzzle4", Clock{.hands = {{{"big", "hit", 90, "r9"}, {"small", "kit", 0, "r3"}}},
                          .placed = Clock::Placed::OnRelease, .glow = {0xFFFF00, 5, 5, 5}}, {}, {noteRead},
            {Advert{}, SetFlag{clockSet}, CallHook{moveinventory}, GotoView{behindClock}}},
        {"puzzle5", OrderLock{"c", secondOrder}, {100ms}, {},
            {Advert{}, SetFlag{secondOrderLockOpen}, CallHook{moveinventory}, GotoView{behindSecondOrderLock},
             Disarm{}}},
    };
    // clang-format on
}

} // namespace kelvaro::level2
