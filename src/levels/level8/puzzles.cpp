// The puzzle rows of the star-gazer's tower: the frame's digits, the star wheel, the cards and the star figures.

#include "levels/level8/cast.h"

namespace kelvaro::level8 {

using namespace std::chrono_literals;
using namespace success;

std::vector<PuzzleRow> puzzles() {
    // clang-format off
    return {
        // The digits in the frame's four windows: 9 3 8 0
        {"puzzleh1", CycleLock{"z", 10, {9, 3, 8, 10}}, {300ms}, {cardInTheFrame},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{strongboxOpen}, Send{"panel2_mc.box_mc", 3}}},
        // Each ornament by its engraving on the rim, clockwise from the top
        {"puzzlehdragswap", DragInsert{{5, 4, 6, 3, 2, 7, 8, 1}}, {}, {},
            {SetFlag{ornamentsInOrder}, Advert{}, Wait{300ms}, Show{"stop_mc"}, Disarm{}, GotoView{galleryDoor}}},
        {"puzzlehmatch", Memory{.pairs = 5, .missDelay = 300ms}, {300ms}, {},
            {StoreLayout{matchedCards, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, Advert{}, Wait{400ms},
             SetFlag{cardsMatched}, Send{"panel4_mc.box_mc", 3}}},
        // The star card's three rows of star figures
        {"puzzlehswap", TileSwap{"s", {1, 2, 3, 4, 5, 6, 10, 8, 7, 9, 11, 12}}, {}, {starCardRead},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{panesInOrder}, CallHook{panesSpent}, Send{"windows", 2}}},
    };
    // clang-format on
}

} // namespace kelvaro::level8
