#include "levels/level6/cast.h"

namespace kelvaro::level6 {

using namespace std::chrono_literals;
using namespace success;

std::vector<PuzzleRow> puzzles() {
    // clang-format off
    return {
        {"puzzlef1", CycleLock{"z", 10, {6, 3, 9, 8}}, {300ms}, {numberClueSeen},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{numberLockOpen}, CallHook{numberLockSpent},
             GotoView{behindNumberLock}}},
        {"puzzlef2", CycleLock{"z", 4, {3, 4, 2, 1}}, {300ms}, {shapeClueSeen},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{shapeLockOpen}, CallHook{shapeLockSpent},
             GotoView{behindShapeLock}}},
        {"puzzlef3", ReelLock{{3, 5, 2, 7}}, {300ms}, {reelClueSeen},
            {SetFlag{reelLockOpen}, CallHook{reelLockSpent}, GotoView{behindReelLock}, Advert{}}},
        {"puzzlefdraw", Path{.stations = 5}, {}, {pathClueSeen},
            {Advert{}, Wait{200ms}, SetFlag{pathDrawn}, GotoView{behindPath}}},
        {"puzzlefmatch", Memory{.pairs = 4, .missDelay = 500ms}, {300ms}, {},
            {StoreLayout{matchedCards, {1, 2, 3, 4, 5, 6, 7, 8}}, Advert{}, Wait{400ms}, SetFlag{cardsMatched},
             Send{"cupboard1", 3}}},
        {"puzzlefswap", TileSwap{.prefix = "s", .answer = {6, 10, 1, 2, 3, 4, 5, 8, 9, 7}, .tapPrefix = "ss"},
            {0ms}, {swapClueSeen},
            {StoreLayout{swappedTiles, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, Disarm{}, Advert{}, Wait{300ms},
             SetFlag{tilesSwapped}, CallHook{tilesSpent}, Send{"yellowbox", 3}}},
        {"clockpuzz", Clock{.hands = {{{"bigneedle1", "kit2", 95, "three"}, {"smallneedle1", "kit1", -90, "six"}}},
                            .placed = Clock::Placed::OnTouchAfterGate, .glow = {0xFFFFFF, 7, 7, 7},
                            .bigHandAsksForVideo = true}, {}, {clockClueSeen},
            {Wait{300ms}, SetFlag{clockSet}, CallHook{clockSpent}, Disarm{}, Send{"clocker", 2}, Advert{}}},
    };
    // clang-format on
}

} // namespace kelvaro::level6
