/*
 * Holds one row for each puzzle clip, keyed by class name, and looks a row up by that name. A row
 * joins the game's data to the moment its clip is armed, the flags that a right answer needs, and
 * the steps that follow success. Those steps are a sequence, so moving one across a `Wait` or
 * `checkGate` changes when, or whether, it happens. Flags also link rows: "puzzlea2" sets "a8",
 * which is the gate of "puzzlea3". The rows keep views of string literals, so a name put together
 * at run time must not go into one.
 */
#include "puzzles/table.h"

#include <algorithm>

namespace kelvaro {

namespace {

using namespace std::chrono_literals;
using namespace success;

// Neither a delay nor a solved flag, so a clip with this arming takes taps from the moment it is
// created. It is not the same as `after(0ms)`, which holds a delay, though an empty one, and so
// arms only once the view has been restored. Swapping the two changes whether the pieces are armed
// before or after that restoring.
constexpr Arming atOnce;
// The steps without data are named once here and copied into each row that lists them. The place
// of this one matters: "puzzlea2" puts it before its wait of 300 ms, so the pieces are dead during
// the wait, while "puzzleh1" and others also open with it. "puzzle1" has no wait and can leave it
// to the end.
constexpr Disarm disarm;
// Its place sets its time. "soll1" lists it before the wait of 300 ms and so has it at once, but
// "soll2" lists it after the wait and has it 300 ms later.
constexpr Advert advert;
// Splits a row's steps into those that happen for any right answer and those that also need the
// gate flags. In "puzzle" the pieces are disarmed, the advert comes and 100 ms pass whether or not
// "a18" is set; only then does the gate decide whether "a20" is set and "draw_mc.l_mc" is sent to
// frame 2. Without this step in a row, its gate applies to the answer itself.
constexpr CheckGate checkGate;

// Arms a clip after a delay, with no solved flag. A row adds one by chaining `unless`, which
// returns a changed copy: `after(1ms).unless("a8")` waits 1 ms, and leaves the clip unarmed if
// "a8" is set. Since "a8" is the flag that the same row sets on success, a solved board stays
// unarmed.
constexpr Arming after(Time delay) {
    // Fills only the first member, so `solvedFlag` stays empty. The optional holds a value even
    // for 0 ms, which is how "puzzlefswap" and "puzzlegswap" come to deal their tiles after the
    // view has been restored.
    return {delay};
}

// A row reads: class, game and answer, arming, gate flags; then what success does.
// clang-format off
const std::vector<PuzzleRow> table{
    // Level 2
    {"puzzle1", CycleLock{"s", 3, {2, 3, 1}}, after(100ms), {"a1"},
        {advert, SetFlag{"a2"}, GotoView{"z6"}, disarm}},
    {"puzzle2", CycleLock{"t", 3, {2, 3, 2, 2}}, after(100ms), {"a3"},
        {advert, SetFlag{"a4"}, GotoView{"z8"}, disarm}},
    {"puzzle3", OrderLock{"b", "array1"}, after(100ms), {},
        {advert, SetFlag{"a9"}, CallHook{"moveinventory"}, GotoView{"z9"}, disarm}},
    {"puzzle4", Clock{.hands = {{{"big", "hit", 90, "r9"}, {"small", "kit", 0, "r3"}}},
                      .placed = Clock::Placed::OnRelease, .glow = {0xFFFF00, 5, 5, 5}}, atOnce, {"a14"},
        {advert, SetFlag{"a15"}, CallHook{"moveinventory"}, GotoView{"z1"}}},
    {"puzzle5", OrderLock{"c", "array2"}, after(100ms), {},
        {advert, SetFlag{"a21"}, CallHook{"moveinventory"}, GotoView{"z16"}, disarm}},

    // Level 3
    {"puzzlea1", OrderLock{"s", "array1"}, after(100ms), {},
        {advert, SetFlag{"a4"}, CallHook{"moveinventory"}, GotoView{"z6"}, disarm}},
    {"puzzlea2", TileSwap{"r", {2, 1, 4, 3}}, after(1ms).unless("a8"), {"a7"},
        {disarm, advert, Wait{300ms}, SetFlag{"a8"}, CallHook{"moveinventory"}}},
    {"puzzlea3", CycleLock{"c", 4, {4, 3, 1, 2}}, after(100ms), {"a8"},
        {advert, SetFlag{"a10"}, CallHook{"moveinventory"}, GotoView{"z11"}, disarm}},
    {"puzzlea4", CycleLock{"n", 11, {11, 6, 9}}, after(100ms), {"a27", "a28", "a29"},
        {advert, SetFlag{"a30"}, GotoView{"z16"}, disarm}},
    {"puzzlea5", OrderLock{"e", "array2"}, after(100ms), {},
        {advert, SetFlag{"a35"}, CallHook{"moveinventory"}, GotoView{"z17"}, disarm}},

    // Level 4
    {"solu1", CycleLock{"s", 3, {1, anyFrame, 2, 1, 3, 1, 1, 2, 3}}, after(100ms), {"open16"},
        {disarm, advert, Wait{300ms}, SetFlag{"open1"}, GotoView{"zoom12"}}},
    {"solu2", CycleLock{"s", 10, {2, 5, 3, 4}}, after(100ms), {"open17"},
        {disarm, advert, Wait{300ms}, SetFlag{"open2"}, GotoView{"zoom15"}}},
    {"solu3", OrderLock{"l", "clarray"}, after(100ms), {"th11", "th12", "th13"},
        {disarm, advert, Wait{300ms}, SetFlag{"open3"}, CallHook{"freefun1"}, GotoView{"zoom17"}}},
    {"solu4", Rub{.viewBeyond = "zoom11"}, atOnce, {},
        {Wait{10ms}, Send{"place3", Rub::cleanFrame}, SetFlag{"open16"}, CallHook{"freefun2"}, advert}},

    // Level 5
    {"soll1", CycleLock{"s", 11, {4, 7, 9}}, after(100ms), {"use2"},
        {disarm, advert, Wait{300ms}, SetFlag{"open1"}, GotoView{"zoom10"}}},
    {"soll2", CycleLock{"s", 4, {2, 3, 1, 4}}, after(100ms), {"use4", "use5", "use6", "use7"},
        {disarm, Wait{300ms}, advert, SetFlag{"open2"}, GotoView{"zoom14"}}},
    {"soll3", CycleLock{"l", 4, {4, 2, 3, 1}}, after(100ms), {"use21", "use22", "use23", "use24"},
        {disarm, advert, Wait{300ms}, SetFlag{"open3"}, CallHook{"freefun2"}, GotoView{"zoom16"}}},
    {"soll4", CycleLock{"l", 3, {3, 2, 1, 1, 2, 1, 1, 3, 2}}, after(100ms), {"use16"},
        {disarm, advert, Wait{300ms}, SetFlag{"open4"}, CallHook{"freefun1"}, GotoView{"zoom5"}}},

    // Level 6
    {"puzzlef1", CycleLock{"z", 10, {6, 3, 9, 8}}, after(300ms), {"ph2"},
        {disarm, advert, Wait{300ms}, SetFlag{"opennumber"}, CallHook{"freefun1"}, GotoView{"s7"}}},
    {"puzzlef2", CycleLock{"z", 4, {3, 4, 2, 1}}, after(300ms), {"n9"},
        {disarm, advert, Wait{300ms}, SetFlag{"openshape"}, CallHook{"freefun2"}, GotoView{"s15"}}},
    {"puzzlef3", ReelLock{{3, 5, 2, 7}}, after(300ms), {"ph9"},
        {SetFlag{"openbutt"}, CallHook{"freefun3"}, GotoView{"s26"}, advert}},
    {"puzzlefdraw", Path{.stations = 5}, atOnce, {"ph12"},
        {advert, Wait{200ms}, SetFlag{"opendraw"}, GotoView{"s4"}}},
    {"puzzlefmatch", Memory{.pairs = 4, .missDelay = 500ms}, after(300ms), {},
        {StoreLayout{"ii", {1, 2, 3, 4, 5, 6, 7, 8}}, advert, Wait{400ms}, SetFlag{"openmatch"}, Send{"cupboard1", 3}}},
    {"puzzlefswap", TileSwap{.prefix = "s", .answer = {6, 10, 1, 2, 3, 4, 5, 8, 9, 7}, .tapPrefix = "ss"},
        after(0ms), {"ph15"},
        {StoreLayout{"i", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, disarm, advert, Wait{300ms},
         SetFlag{"openmatch1"}, CallHook{"freefun4"}, Send{"yellowbox", 3}}},
    {"clockpuzz", Clock{.hands = {{{"bigneedle1", "kit2", 95, "three"}, {"smallneedle1", "kit1", -90, "six"}}},
                        .placed = Clock::Placed::OnTouchAfterGate, .glow = {0xFFFFFF, 7, 7, 7},
                        .bigHandAsksForVideo = true}, atOnce, {"n5"},
        {Wait{300ms}, SetFlag{"openclock"}, CallHook{"freefun5"}, disarm, Send{"clocker", 2}, advert}},

    // Level 7
    {"clockfpuz", Clock{.hands = {{{"bigneedle1", "kit2", 100, "eight"}, {"smallneedle1", "kit1", 90, "two"}}},
                        .placed = Clock::Placed::OnTouch, .glow = {0xFFFF66, 7, 7, 7}}, atOnce, {"ph8"},
        {Wait{300ms}, SetFlag{"openclock"}, disarm, CallHook{"freefun1"}, Send{"clocker", 2}, advert}},
    {"puzzlegmatch", RightTiles{.right = 9, .tiles = 25}, after(300ms), {"ph9"},
        {disarm, advert, Wait{200ms}, SetFlag{"openmatch"}, CallHook{"freefun2"}, Send{"greencup", 2}}},
    {"puzzlegswap", TileSwap{.prefix = "s", .answer = {7, 8,        9,        10,
                                                       6, anyFrame, anyFrame, anyFrame,
                                                       5, anyFrame, anyFrame, anyFrame,
                                                       4, 1,        2,        3}, .frozenUntilGate = true},
        after(0ms), {"ph5"},
        {StoreLayout{"i", {6, 7, 8, 10, 11, 12}}, disarm, advert, Wait{300ms},
         SetFlag{"openswap1"}, CallHook{"freefun3"}, GotoView{"s11"}}},

    // Level 8
    {"puzzleh1", CycleLock{"z", 10, {9, 3, 8, 10}}, after(300ms), {"use1"},
        {disarm, advert, Wait{300ms}, SetFlag{"opennumber"}, Send{"panel2_mc.box_mc", 3}}},
    {"puzzlehdragswap", DragInsert{{5, 4, 6, 3, 2, 7, 8, 1}}, atOnce, {},
        {SetFlag{"opendrag"}, advert, Wait{300ms}, Show{"stop_mc"}, disarm, GotoView{"s19"}}},
    {"puzzlehmatch", Memory{.pairs = 5, .missDelay = 300ms}, after(300ms), {},
        {StoreLayout{"i", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, advert, Wait{400ms},
         SetFlag{"openmatch"}, Send{"panel4_mc.box_mc", 3}}},
    {"puzzlehswap", TileSwap{"s", {1, 2, 3, 4, 5, 6, 10, 8, 7, 9, 11, 12}}, atOnce, {"ph12"},
        {disarm, advert, Wait{300ms}, SetFlag{"openswap"}, CallHook{"freefun1"}, Send{"windows", 2}}},

    // Level 9
    {"puzzlei1", CycleLock{"z", 5, {2, 3, 4, 5}}, after(300ms), {"clg1", "clg2"},
        {disarm, advert, Wait{300ms}, SetFlag{"opensymbol"}, Send{"baseImage.symboldraw.draw1", 2}}},
    {"puzzlei2", CycleLock{"z", 5, {2, 3, 4, 5}}, after(300ms), {"ph12"},
        {disarm, advert, Wait{300ms}, SetFlag{"opencolors"}, Send{"baseImage.symboldraws", 2}}},
    {"puzzleicount", ButtonSequence{.buttons = 4}, after(300ms).unless("opencount"), {"use22"},
        {disarm, Wait{200ms}, advert, SetFlag{"opencount"}, Send{"baseImage.man3", 5}}},
    {"puzzleirod", LetterWheels{"MERRYCHRISTMAS"}, after(300ms), {"clg3"},
        {SetFlag{"openrod"}, Send{"baseImage.man1", 7}, advert}},

    // Level 10. A lock that is set right before its gate is open stays dead until its view is entered again.
    {"puzzle", CycleLock{"n", 3, {1, 2, 3}, Gesture::Click}, atOnce, {"a18"},
        {disarm, advert, Wait{100ms}, checkGate, SetFlag{"a20"}, Send{"draw_mc.l_mc", 2}}},
    {"puzzle11", CycleLock{"n", 4, {2, 3, 4}, Gesture::Click}, atOnce, {"p4"},
        {disarm, Wait{100ms}, checkGate, SetFlag{"a10"}, Send{"big_mc", 3}}},
    {"puzzle21", CycleLock{"n", 3, {1, 2, 3}, Gesture::Click}, atOnce, {"p2"},
        {disarm, Wait{100ms}, checkGate, SetFlag{"a22"}, Send{"star_mc", 2}}},
    {"puzzle31", CycleLock{"z", 2, {2, 2, 2, 2, 2,
                                    2, 1, 1, 1, 1,
                                    2, 2, 2, 2, 2,
                                    1, 1, 1, 1, 2,
                                    2, 2, 2, 2, 2}}, atOnce, {"a36"},
        {SetFlag{"a37"}, Send{"btab_mc.dor_mc", 2}}},
    {"puzzle41", CycleLock{"num", 10, {6, 3, 7, 2}, Gesture::Click}, atOnce, {"a41"},
        {disarm, Wait{100ms}, checkGate, SetFlag{"a43"}, Send{"btab_mc.num_mc", 2}}},
};
// clang-format on

} // namespace

// Returns null if no row has that class name, so the result must be tested before use. Otherwise
// it points into the table itself, which is constant and lasts as long as the program: the caller
// may keep the pointer but must not delete it. The table is built at start-up, before `main`, so
// static initialisers in other source files must not call this.
const PuzzleRow* findPuzzleRow(std::string_view className) {
    // Compares whole names, with case, from the top down: "puzzle1" finds the Level 2 row and is
    // not mistaken for "puzzle" or "puzzle11" of Level 10. The first match wins, so a class name
    // must be unique across all levels; a second row of the same name would never be found. Flag
    // names, by contrast, do recur between levels, as "openmatch" does.
    const auto found = std::ranges::find(table, className, &PuzzleRow::className);
    // The end iterator must not be dereferenced, hence the test first. `&*` then turns the
    // iterator into a plain pointer to the row, without copying it.
    return found == table.end() ? nullptr : &*found;
}

} // namespace kelvaro
