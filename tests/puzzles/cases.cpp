// What each built-in puzzle row is expected to do, written apart from the game's own table.

#include "puzzles/cases.h"

#include "puzzles/boards.h"

#include <algorithm>

namespace kelvaro {

namespace {

using namespace boards;

// Holds the expected behaviour of each puzzle as a table and turns a row into a ready Bench.
// tiles(), dials() and inOrder() build the board part of a row, each of the last two adding what
// its kind of lock needs; rows without such an answer give the SVG directly. Case::create() then
// mounts the board with the row's gate flags, fills in the order set if the row has one, and
// brings the rubbing puzzle to its working frame. The tests compare the effects text with
// Bench::effects() as a whole string, so wording, order and spacing all count.
Case::Board tiles(const std::string& prefix, const std::vector<int>& answer, const std::string& more = {}) {
    return {pieces(prefix, static_cast<int>(answer.size())) + more, prefix, answer};
}

// `shortest` is given by hand and must be changed along with the answer. Dials start on frame 1,
// so each costs its answer less one: {2, 3, 1} takes 1 + 2 + 0 = 3 presses. A piece whose answer
// is 0 costs nothing, which gives 6 for solu1.
Case::Board dials(const std::string& prefix, int wrap, const std::vector<int>& answer, int shortest) {
    return {tiles(prefix, answer).svg, prefix, answer, wrap, shortest};
}

// Three dials of three frames, again 3 presses for {2, 3, 1}. The puzzle reads this answer from
// the level, under the name `orderSet`, where Case::create() puts it.
Case::Board inOrder(const std::string& prefix, const std::string& orderSet) {
    return {pieces(prefix, 3), prefix, {2, 3, 1}, 3, 3, orderSet};
}

} // namespace

// A row reads: class, board, milliseconds until it is armed, flags it needs, effects once solved.
// In puzzlea2 the board arms after 1 ms and needs a7; "disarm advert" falls on the last pointer
// event, and what follows "+300" comes 300 ms after that event. The table is built on the first
// call and lives until the program ends, so references to its rows stay valid.
const std::vector<Case>& allCases() {
    // The value is -1, apart from the 0 of some swap boards, so code that waits for the arming
    // time must clamp it first.
    constexpr int atOnce = Case::atOnce;
    // clang-format off
    static const std::vector<Case> cases{
        {"puzzle1", dials("s", 3, {2, 3, 1}, 3), 100, {"a1"}, "advert a2 >z6 disarm"},
        {"puzzle2", dials("t", 3, {2, 3, 2, 2}, 5), 100, {"a3"}, "advert a4 >z8 disarm"},
        {"puzzle3", inOrder("b", "array1"), 100, {}, "advert a9 moveinventory() >z9 disarm"},
        {"puzzle4", {clock({"big", "hit", 90, "r9"}, {"small", "kit", 0, "r3"})}, atOnce, {"a14"},
            "advert a15 moveinventory() >z1"},
        {"puzzle5", inOrder("c", "array2"), 100, {}, "advert a21 moveinventory() >z16 disarm"},
        {"puzzlea1", inOrder("s", "array1"), 100, {}, "advert a4 moveinventory() >z6 disarm"},
        {"puzzlea2", tiles("r", {2, 1, 4, 3}), 1, {"a7"}, "disarm advert +300 a8 candle:2 moveinventory()"},
        {"puzzlea3", dials("c", 4, {4, 3, 1, 2}, 6), 100, {"a8"}, "advert a10 moveinventory() >z11 disarm"},
        {"puzzlea4", dials("n", 11, {11, 6, 9}, 23), 100, {"a27", "a28", "a29"}, "advert a30 >z16 disarm"},
        {"puzzlea5", inOrder("e", "array2"), 100, {}, "advert a35 moveinventory() >z17 disarm"},
        {"solu1", dials("s", 3, {1, 0, 2, 1, 3, 1, 1, 2, 3}, 6), 100, {"open16"}, "disarm advert +300 open1 >zoom12"},
        {"solu2", dials("s", 10, {2, 5, 3, 4}, 10), 100, {"open17"}, "disarm advert +300 open2 >zoom15"},
        {"solu3", inOrder("l", "clarray"), 100, {"th11", "th12", "th13"},
            "disarm advert +300 open3 freefun1() >zoom17"},
        {"solu4", {rub()}, atOnce, {}, "+10 place3:8 open16 freefun2() advert"},
        {"soll1", dials("s", 11, {4, 7, 9}, 17), 100, {"use2"}, "disarm advert +300 open1 >zoom10"},
        {"soll2", dials("s", 4, {2, 3, 1, 4}, 6), 100, {"use4", "use5", "use6", "use7"},
            "disarm +300 advert open2 >zoom14"},
        {"soll3", dials("l", 4, {4, 2, 3, 1}, 6), 100, {"use21", "use22", "use23", "use24"},
            "disarm advert +300 open3 freefun2() >zoom16"},
        {"soll4", dials("l", 3, {3, 2, 1, 1, 2, 1, 1, 3, 2}, 7), 100, {"use16"},
            "disarm advert +300 open4 freefun1() >zoom5"},
        {"puzzlef1", dials("z", 10, {6, 3, 9, 8}, 22), 300, {"ph2"}, "disarm advert +300 opennumber freefun1() >s7"},
        {"puzzlef2", dials("z", 4, {3, 4, 2, 1}, 6), 300, {"n9"}, "disarm advert +300 openshape freefun2() >s15"},
        {"puzzlef3", tiles("z", {3, 5, 2, 7}), 300, {"ph9"}, "openbutt freefun3() >s26 advert"},
        {"puzzlefdraw", {path()}, atOnce, {"ph12"}, "advert +200 opendraw >s4"},
        // A memory board is disarmed by its last card being turned.
        {"puzzlefmatch", {pieces("s", 8)}, 300, {}, "disarm layout advert +400 openmatch cupboard1:3"},
        {"puzzlefswap", tiles("s", {6, 10, 1, 2, 3, 4, 5, 8, 9, 7}, pieces("ss", 10, 1)), 0, {"ph15"},
            "layout disarm advert +300 openmatch1 freefun4() yellowbox:3"},
        {"clockpuzz", {clock({"bigneedle1", "kit2", 95, "three"}, {"smallneedle1", "kit1", -90, "six"})}, atOnce,
            {"n5"}, "+300 openclock freefun5() disarm clocker:2 advert"},
        {"clockfpuz", {clock({"bigneedle1", "kit2", 100, "eight"}, {"smallneedle1", "kit1", 90, "two"})}, atOnce,
            {"ph8"}, "+300 openclock disarm freefun1() clocker:2 advert"},
        {"puzzlegmatch", {group("puz", pieces("s", 25)), "puz.s", {2, 2, 2, 2, 2, 2, 2, 2, 2, 1}}, 300, {"ph9"},
            "disarm advert +200 openmatch freefun2() greencup:2"},
        {"puzzlegswap", tiles("s", {7, 8, 9, 10, 6, 0, 0, 0, 5, 0, 0, 0, 4, 1, 2, 3}), 0, {"ph5"},
            "layout disarm advert +300 openswap1 freefun3() >s11"},
        {"puzzleh1", dials("z", 10, {9, 3, 8, 10}, 26), 300, {"use1"},
            "disarm advert +300 opennumber panel2_mc.box_mc:3"},
        {"puzzlehdragswap", {dragInsert(), "pusept1.c", {5, 4, 6, 3, 2, 7, 8, 1}}, atOnce, {},
            "opendrag advert +300 stop_mc:shown disarm >s19"},
        {"puzzlehmatch", {pieces("s", 10)}, 300, {}, "disarm layout advert +400 openmatch panel4_mc.box_mc:3"},
        {"puzzlehswap", tiles("s", {1, 2, 3, 4, 5, 6, 10, 8, 7, 9, 11, 12}), atOnce, {"ph12"},
            "disarm advert +300 openswap freefun1() windows:2"},
        {"puzzlei1", dials("z", 5, {2, 3, 4, 5}, 10), 300, {"clg1", "clg2"},
            "disarm advert +300 opensymbol baseImage.symboldraw.draw1:2"},
        {"puzzlei2", dials("z", 5, {2, 3, 4, 5}, 10), 300, {"ph12"},
            "disarm advert +300 opencolors baseImage.symboldraws:2"},
        {"puzzleicount", {group("puz", pieces("s", 4))}, 300, {"use22"},
            "disarm +200 advert opencount baseImage.man3:5"},
        {"puzzleirod", {letterWheels(), "z", {13, 5, 18, 18, 25, 3, 8, 18, 9, 19, 20, 13, 1, 19}}, 300, {"clg3"},
            "openrod baseImage.man1:7 advert"},
        {"puzzle", dials("n", 3, {1, 2, 3}, 3), atOnce, {"a18"}, "disarm advert +100 a20 draw_mc.l_mc:2"},
        {"puzzle11", dials("n", 4, {2, 3, 4}, 6), atOnce, {"p4"}, "disarm +100 a10 big_mc:3"},
        {"puzzle21", dials("n", 3, {1, 2, 3}, 3), atOnce, {"p2"}, "disarm +100 a22 star_mc:2"},
        {"puzzle31", dials("z", 2, {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}, 17),
            atOnce, {"a36"}, "a37 btab_mc.dor_mc:2"},
        {"puzzle41", dials("num", 10, {6, 3, 7, 2}, 14), atOnce, {"a41"}, "disarm +100 a43 btab_mc.num_mc:2"},
    };
    // clang-format on
    return cases;
}

const Case& caseOf(const std::string& className) {
    // For an unknown name the search ends at the table's end, and at() then throws
    // std::out_of_range instead of reading past the last row.
    return allCases().at(std::ranges::find(allCases(), className, &Case::className) - allCases().begin());
}

std::unique_ptr<Bench> Case::create(const std::string& without, std::uint64_t seed) const {
    std::vector<std::string> flags = gate;
    // Leaves one gate shut, so that a test can open it later with Bench::set(). A name that is not
    // in the gate changes nothing.
    std::erase(flags, without);
    auto bench = std::make_unique<Bench>(className, board.svg, flags, seed);
    // The constructor has mounted the puzzle by now, so the order reaches the level after the clip
    // exists but before the caller lets time pass or touches the board.
    if (!board.orderSet.empty()) {
        bench->level.orderSets[board.orderSet] = board.answer;
    }
    // The rubbing areas are drawn for frames 2 to 6 and `hitstobj5` for frame 1 alone, so the
    // board has to be tapped open before it can be rubbed. The tap goes through Bench::press() and
    // so adds one to `presses`.
    if (className == "solu4") {
        bench->tap({"hitstobj5"});
    }
    return bench;
}

} // namespace kelvaro
