// The puzzle rows of the toymaker's workshop: the slip, train, notebook, route, cards, toys and clock.

#include "levels/level6/cast.h"

namespace kelvaro::level6 {

using namespace std::chrono_literals;
using namespace success;

std::vector<PuzzleRow> puzzles() {
    const auto taken = [](Item item) { return Flag{familyF3.takenPrefix, idOf(item)}; };
    // clang-format off
    return {
        // The slip under the rocking horse: 6 3 9 8
        {"puzzlef1", CycleLock{"z", 10, {6, 3, 9, 8}}, {300ms}, {slipRead},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{numberLockOpen}, CallHook{numberLockSpent},
             GotoView{tallCupboard}}},
        // The toy train's wagons, read from the engine
        {"puzzlef2", CycleLock{"z", 4, {3, 4, 2, 1}}, {300ms}, {taken(toyTrain)},
            {Disarm{}, Advert{}, Wait{300ms}, SetFlag{wagonLockOpen}, CallHook{wagonLockSpent},
             GotoView{benchCupboard}}},
        // The notebook's four pictures: sledge, snowflake, mitten, candle
        {"puzzlef3", ReelLock{{3, 5, 2, 7}}, {300ms}, {notebookRead},
            {SetFlag{reelsHeld}, CallHook{reelsSpent}, GotoView{backDoor}, Advert{}}},
        // The sleigh's route on the child's drawing
        {"puzzlefdraw", Path{.stations = 5}, {}, {drawingSeen},
            {Advert{}, Wait{200ms}, SetFlag{mapSwungOpen}, GotoView{villageMap}}},
        {"puzzlefmatch", Memory{.pairs = 4, .missDelay = 500ms}, {300ms}, {},
            {StoreLayout{matchedCards, {1, 2, 3, 4, 5, 6, 7, 8}}, Advert{}, Wait{400ms}, SetFlag{cardsMatched},
             Send{"cupboard1", 3}}},
        // The ten toys of the letter, in its two rows
        {"puzzlefswap", TileSwap{.prefix = "s", .answer = {6, 10, 1, 2, 3, 4, 5, 8, 9, 7}, .tapPrefix = "ss"},
            {0ms}, {letterRead},
            {StoreLayout{swappedBlocks, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, Disarm{}, Advert{}, Wait{300ms},
             SetFlag{blocksInOrder}, CallHook{blocksSpent}, Send{"yellowbox", 3}}},
        // The photograph: a quarter past six
        {"clockpuzz", Clock{.hands = {{{"bigneedle1", "kit2", 95, "three"}, {"smallneedle1", "kit1", -90, "six"}}},
                            .placed = Clock::Placed::OnTouchAfterGate, .glow = {0xFFFFFF, 7, 7, 7},
                            .bigHandAsksForVideo = true}, {}, {taken(photoCase)},
            {Wait{300ms}, SetFlag{clockSet}, CallHook{clockSpent}, Disarm{}, Send{"clocker", 2}, Advert{}}},
    };
    // clang-format on
}

} // namespace kelvaro::level6
