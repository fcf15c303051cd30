// The puzzle rows of the canal house on St Nicholas' Eve: the order locks, the tiles, the candle and the lamps.

#include "levels/level3/cast.h"

namespace kelvaro::level3 {

using namespace std::chrono_literals;
using namespace success;

std::vector<PuzzleRow> puzzles() {
    // clang-format off
    return {
        // The toys, in the order that they were found
        {"puzzlea1", OrderLock{"s", toyOrder}, {100ms}, {},
            {Advert{}, SetFlag{toyDrawerOpen}, CallHook{moveinventory}, GotoView{desk}, Disarm{}}},
        // The tile picture over the hearth, as the painted card shows it. Put right, it lights at once.
        {"puzzlea2", TileSwap{"r", {2, 1, 4, 3}}, Arming{1ms}.unless(candleWhole), {letterOpened},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{candleWhole}, Send{"candle", 2}, CallHook{moveinventory}}},
        // The four motifs along the candle's foot
        {"puzzlea3", CycleLock{"c", 4, {4, 3, 1, 2}}, {100ms}, {candleWhole},
            {Advert{}, SetFlag{commodeDrawerOpen}, CallHook{moveinventory}, GotoView{commode}, Disarm{}}},
        // The symbols that the three lamps bring out
        {"puzzlea4", CycleLock{"n", 11, {11, 6, 9}}, {100ms}, {firstLampLit, firstLampLit + 1, firstLampLit + 2},
            {Advert{}, SetFlag{trunkOpen}, GotoView{trunk}, Disarm{}}},
        // The ornaments, in the order that they were found
        {"puzzlea5", OrderLock{"e", ornamentOrder}, {100ms}, {},
            {Advert{}, SetFlag{bedOpen}, CallHook{moveinventory}, GotoView{boxBed}, Disarm{}}},
    };
    // clang-format on
}

} // namespace kelvaro::level3
