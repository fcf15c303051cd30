// Frame tables that levels of one family share.

#pragma once

#include "scene/level_rules.h"

/// What levels of one family place alike.
namespace kelvaro::shared {

/// Levels 2 and 3 both place a drawer that offers their item 2 once its lock is solved, and its picture on their main
/// view. Each level's item 2 is its own, but the two clips are one.
void addOpenerOfItem2(std::map<std::string_view, FrameTable>& clips);

} // namespace kelvaro::shared
