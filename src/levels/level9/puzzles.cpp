// The puzzle rows of the miners' village under the mountain: its locks, the way out's buttons and the letter wheels.

#include "levels/level9/cast.h"

namespace kelvaro::level9 {

using namespace std::chrono_literals;
using namespace success;

std::vector<PuzzleRow> puzzles() {
    // clang-format off
    return {
        {"puzzlei1", CycleLock{"z", 5, {2, 3, 4, 5}}, {300ms}, {firstSymbolClueSeen, secondSymbolClueSeen},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{symbolLockOpen}, Send{"baseImage.symboldraw.draw1", 2}}},
        {"puzzlei2", CycleLock{"z", 5, {2, 3, 4, 5}}, {300ms}, {colourClueSeen},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{colourLockOpen}, Send{"baseImage.symboldraws", 2}}},
        {"puzzleicount", ButtonSequence{.buttons = 4}, Arming{300ms}.unless(buttonsPressed), {buttonsClueSeen},
            {Disarm{}, Wait{200ms}, Advert{}, SetFlag{buttonsPressed}, Send{"baseImage.man3", 5}}},
        {"puzzleirod", LetterWheels{"MERRYCHRISTMAS"}, {300ms}, {wordClueSeen},
            {SetFlag{wordSpelt}, Send{"baseImage.man1", 7}, Advert{}}},
    };
    // clang-format on
}

} // namespace kelvaro::level9
