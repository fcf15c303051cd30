// Sets up the level select page's pager and buttons.

#pragma once

#include "display/clip.h"

namespace kelvaro {

/// Sets up the level select page: its pager on the page of `lev`, the arrows, and buttons 1 to `selectCnt`.
void setUpLevelPager(const Clip& shell, int lev, int selectCnt, const std::function<void(int)>& levelSelected);

} // namespace kelvaro
