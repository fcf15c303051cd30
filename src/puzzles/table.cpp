#include "puzzles/table.h"

#include <algorithm>

namespace kelvaro {

namespace {

using namespace std::chrono_literals;
using namespace success;

constexpr Arming atOnce;
constexpr Disarm disarm;
constexpr Advert advert;

constexpr Arming after(Time delay, std::string_view unless = {}) {
    return {delay, unless};
}

// A row reads: class, game and answer, arming, gate flags; then what success does.
// clang-format off
const std::vector<PuzzleRow> table{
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
};
// clang-format on

} // namespace

const PuzzleRow* findPuzzleRow(std::string_view className) {
    const auto found = std::ranges::find(table, className, &PuzzleRow::className);
    return found == table.end() ? nullptr : &*found;
}

} // namespace kelvaro
