// The puzzle rows of the sweet shop after closing: the jars, the tree print, two order locks and the clock of the note.

#include "levels/level2/cast.h"

namespace kelvaro::level2 {

using namespace std::chrono_literals;
using namespace success;

std::vector<PuzzleRow> puzzles() {
    // clang-format off
    return {
        // The three big jars on the dresser's top shelf
        {"puzzle1", CycleLock{"s", 3, {2, 3, 1}}, {100ms}, {jarsSeen},
            {Advert{}, SetFlag{dresserDrawerOpen}, GotoView{dresserDrawer}, Disarm{}}},
        // The print of the tree on its stand
        {"puzzle2", CycleLock{"t", 3, {2, 3, 2, 2}}, {100ms}, {printSeen},
            {Advert{}, SetFlag{standUnlocked}, GotoView{tree}, Disarm{}}},
        // The glass ornaments, in the order that they were found
        {"puzzle3", OrderLock{"b", ornamentOrder}, {100ms}, {},
            {Advert{}, SetFlag{cupboardOpen}, CallHook{moveinventory}, GotoView{cupboard}, Disarm{}}},
        // The note: a quarter to three
        {"puzzle4", Clock{.hands = {{{"big", "hit", 90, "r9"}, {"small", "kit", 0, "r3"}}},
                          .placed = Clock::Placed::OnRelease, .glow = {0xFFFF00, 5, 5, 5}}, {}, {noteRead},
            {Advert{}, SetFlag{clockSet}, CallHook{moveinventory}, GotoView{mantelClock}}},
        // The marzipan fruits, in the order that they were found
        {"puzzle5", OrderLock{"c", fruitOrder}, {100ms}, {},
            {Advert{}, SetFlag{cabinetDrawerOpen}, CallHook{moveinventory}, GotoView{cabinetDrawer}, Disarm{}}},
    };
    // clang-format on
}

} // namespace kelvaro::level2
