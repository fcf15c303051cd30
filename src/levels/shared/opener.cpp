// The drawer that levels 2 and 3 share, which offers item 2 once its lock is solved.

#include "levels/shared/opener.h"

#include "scene/phrases.h"

namespace kelvaro::shared {

void addOpenerOfItem2(std::map<std::string_view, FrameTable>& clips) {
    constexpr Item content{2};
    constexpr int open = 2;
    clips.emplace("cvbfvcopy_160", phrases::pickUpHolder(open, content));
    clips.emplace("cvbfv_52", phrases::displayCopy(open, content));
}

} // namespace kelvaro::shared
