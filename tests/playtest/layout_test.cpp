// Tests that all that can be tapped in each walkthrough leaves room for a finger and keeps clear of the banner.

#include "playtest/reach.h"
#include "playtest/walkthroughs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvaro::playtest {
namespace {

constexpr double fingerWidth = 64;
constexpr Rect banner{276, 630, 1004, 720};

bool insideAnIcon(const Clip& clip, const Scene& scene) {
    const Clip strip = scene.clip(scene.rules().strip.strip);
    return clip.parent().path().starts_with(strip.path() + '.');
}

void noteFaults(const Player& player, std::set<std::string>& faults) {
    const Scene* scene = player.scene();
    // What is sliding in or out is measured where it comes to rest.
    if (!scene || player.stage().tweening()) {
        return;
    }
    const Reach reach(player.stage());
    for (const Clip& clip : reach.clips()) {
        if (!clip.wired() || insideAnIcon(clip, *scene)) {
            continue;
        }
        const std::string where = scene->view() + ": " + clip.path();
        if (const long side = std::lround(reach.freeSquare(clip).width()); side > 0 && side < fingerWidth) {
            faults.insert(where + " has a free square of only " + std::to_string(side));
        }
        if (!reach.freeSquare(clip, banner).empty()) {
            faults.insert(where + " reaches under the banner");
        }
    }
}

using Layout = testing::TestWithParam<int>;

// The player itself fails at a rule that names a child which the drawing lacks.
TEST_P(Layout, SuitsAFingerAllThroughTheWalkthrough) {
    Player player({gameAssets});
    std::set<std::string> faults;
    walkThrough(GetParam(), player, [&] { noteFaults(player, faults); });
    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Level, Layout, testing::ValuesIn(levelsWithWalkthroughs()), testing::PrintToStringParamName());

} // namespace
} // namespace kelvaro::playtest
