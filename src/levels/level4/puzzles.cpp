// The puzzle rows of the winter garden: the lodge's windows, the candles, the biscuits and the frosted pane.

#include "levels/level4/cast.h"

namespace kelvaro::level4 {

using namespace std::chrono_literals;
using namespace success;

std::vector<PuzzleRow> puzzles() {
    const auto takenFlag = [](Item item) { return Flag{familyF1.takenPrefix, idOf(item)}; };
    // clang-format off
    return {
        // The lodge's nine windows, lit or dark, seen through the rubbed pane
        {"solu1", CycleLock{"s", 3, {1, anyFrame, 2, 1, 3, 1, 1, 2, 3}}, {100ms}, {paneClear},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{lodgeCupboardOpen}, GotoView{lodgeCupboard}}},
        // The digits that the six candles bring out
        {"solu2", CycleLock{"s", 10, {2, 5, 3, 4}}, {100ms}, {digitsShown},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{candleCupboardOpen}, GotoView{candleCupboard}}},
        // The biscuits' symbols, in the order that they were found
        {"solu3", OrderLock{"l", biscuitOrder}, {100ms},
            {takenFlag(moonBiscuit), takenFlag(firBiscuit), takenFlag(heartBiscuit)},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{biscuitCupboardOpen}, CallHook{biscuitsSpent},
             GotoView{biscuitCupboard}}},
        // The frosted pane
        {"solu4", Rub{.viewBeyond = lodge}, {}, {},
            {Wait{10ms}, Send{"place3", Rub::cleanFrame}, SetFlag{paneClear}, CallHook{dusterSpent}, Advert{}}},
    };
    // clang-format on
}

} // namespace kelvaro::level4
