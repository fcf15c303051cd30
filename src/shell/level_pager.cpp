// The level select page: the pager that slides between pages of buttons, and the buttons that are open.

#include "shell/level_pager.h"

#include <algorithm>
#include <array>

namespace kelvaro {

namespace {

using namespace std::chrono_literals;

// The x of the row for each page. turn() finds the page by exact comparison, so the row has to
// rest on precisely these values.
constexpr std::array pageX{60.0, -1000.0, -2000.0, -3000.0, -4000.0, -5000.0};
constexpr double pagerY = -24.9;
constexpr int pageCount = pageX.size();
// Six pages of four make room for 24 buttons.
constexpr int levelsPerPage = 4;

struct Pager {
    Clip row;
    Clip towardsFirst;
    Clip towardsLast;

    void showArrowsOf(int page) const {
        towardsFirst.setVisible(page > 0);
        towardsLast.setVisible(page < pageCount - 1);
        row.expectAt(
            {{pageX.at(std::max(page - 1, 0)), pagerY}, {pageX.at(std::min(page + 1, pageCount - 1)), pagerY}});
    }

    /// In mid-slide the row stands on no page, and nothing happens.
    void turn(int by) const {
        // With no match, `from` is 6. A turn by -1 would then give 5, a valid page, which is why
        // `from` is tested as well as `to`.
        const auto from = static_cast<int>(std::ranges::find(pageX, row.position().x) - pageX.begin());
        const int to = from + by;
        if (from < pageCount && to >= 0 && to < pageCount) {
            showArrowsOf(to);
            row.tween({.duration = 1s, .x = pageX.at(to), .y = pagerY});
        }
    }
};

} // namespace

void setUpLevelPager(const Clip& shell, int lev, int selectCnt, const std::function<void(int)>& levelSelected) {
    const Pager pager{shell.child("coml.comlevel"), shell.child("nextlevel"), shell.child("prevlevel")};
    // Level 4 is on page 0, level 5 on page 1 and level 22 on page 5. A `lev` above 24 makes
    // pageX.at throw.
    const int page = (lev - 1) / levelsPerPage;
    pager.row.setPosition({pageX.at(page), pagerY});
    pager.showArrowsOf(page);
    pager.towardsFirst.onPress([pager] { pager.turn(-1); });
    pager.towardsLast.onPress([pager] { pager.turn(+1); });
    for (int level = 1; level <= selectCnt; ++level) {
        const Clip button = pager.row.child("levl", level);
        // Buttons beyond `selectCnt` are left as drawn and get no handler here.
        button.gotoFrame(2);
        button.onPress([levelSelected, level] { levelSelected(level); });
    }
}

} // namespace kelvaro
