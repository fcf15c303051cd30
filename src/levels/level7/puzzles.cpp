// The puzzle rows of Father Christmas's post office: the clocks, the right tiles and the tile picture.

#include "levels/level7/cast.h"

namespace kelvaro::level7 {

using namespace std::chrono_literals;
using namespace success;

std::vector<PuzzleRow> puzzles() {
    // clang-format off
    return {
        {"clockfpuz", Clock{.hands = {{{"bigneedle1", "kit2", 100, "eight"}, {"smallneedle1", "kit1", 90, "two"}}},
                            .placed = Clock::Placed::OnTouch, .glow = {0xFFFF66, 7, 7, 7}}, {}, {clockClueSeen},
            {Wait{300ms}, SetFlag{clockSet}, Disarm{}, CallHook{clockSpent}, Send{"clocker", 2}, Advert{}}},
        {"puzzlegmatch", RightTiles{.right = 9, .tiles = 25}, {300ms}, {tilesClueSeen},
            {Disarm{}, Advert{}, Wait{200ms}, SetFlag{rightTilesLit}, CallHook{rightTilesSpent}, Send{"greencup", 2}}},
        {"puzzlegswap", TileSwap{.prefix = "s", .answer = tilePicture, .frozenUntilGate = true},
            {0ms}, {swapClueSeen},
            {StoreLayout{swappedTiles, freeTiles}, Disarm{}, Advert{}, Wait{300ms},
             SetFlag{tilesSwapped}, CallHook{swapSpent}, GotoView{tileCupboard}}},
    };
    // clang-format on
}

} // namespace kelvaro::level7
