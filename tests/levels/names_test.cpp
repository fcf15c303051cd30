// Tests that every built-in level's rules use only names that its drawing or rules give.

#include "levels/names.h"

#include "fixture_drawing.h"
#include "scene/phrases.h"

#include <gmock/gmock.h>

namespace kelvaro {
namespace {

using namespace phrases;
using namespace std::chrono_literals;

TEST(Names, EveryNameThatALevelUsesIsDrawnOrWritten) {
    SvgDrawings drawings(KELVARO_SOURCE_DIR "/assets");
    for (const LevelContent& level : builtInContent()) {
        // A level without rules is skipped, since its `rules` can't be called.
        if (level.rules) {
            SCOPED_TRACE(level.name);
            EXPECT_THAT(unknownNames(level.rules(), level.puzzles, DrawnNames(*drawings.load(level.drawing()))),
                        testing::IsEmpty());
        }
    }
}

TEST(Names, AMisspeltHookFlagOrViewIsFound) {
    // The drawing gives two clips, "hit1" and "lock", the class "lock_1" and the views "bg1" and
    // "near". Every name in the rules below must come from these.
    const DrawingPtr drawing =
        fixtureDrawing(spot("hit1", 0, 0, "data-on='bg1'") + spot("lock", 0, 0, "data-on='near' data-class='lock_1'"),
                       "data-labels='bg1 near'");
    const Flag opened{"open1"};
    const Hook tidy{"tidy"};
    LevelRules rules{
        .family = familyF3,
        .strip = stripD,
        .itemCount = 1,
        .views = {{"bg1", "", {viewHotspot("hit1", "near")}, true}, {"near", "bg1", {}}},
        .restore = {when(opened, {send("lock", 2)})},
        .uses = {},
        .hooks = {{tidy, {}}},
    };
    // The family and strip constants name clips that this small drawing lacks. Pointing them at
    // "hit1" and "lock" leaves the row's three misspellings as the only possible reports.
    rules.family.views.backButton = "hit1";
    rules.family.panels.blocker = "lock";
    rules.family.animationBlocker = "lock";
    rules.strip = {"hit1", "hit", "hit1", "hit1", {}, 1, 1, 1, 1};
    const auto row = [](Flag sets, Hook calls, std::string_view view) {
        return PuzzleRow{"lock_1",
                         CycleLock{"hit", 2, {1}},
                         {},
                         {},
                         {success::SetFlag{sets}, success::CallHook{calls}, success::GotoView{view}}};
    };
    EXPECT_THAT(unknownNames(rules, {row(opened, tidy, "bg1")}, DrawnNames(*drawing)), testing::IsEmpty());
    // Setting "opem1" leaves nothing that sets "open1", which `restore` reads, so the report names
    // the flag that is read and not the misspelt one. The hook and the view are reported as
    // misspelt. The order is the set's own, by the first word.
    EXPECT_THAT(unknownNames(rules, {row({"opem1"}, {"tiddy"}, "nera")}, DrawnNames(*drawing)),
                testing::ElementsAre("flag open1", "hook tiddy", "view nera"));
}

} // namespace
} // namespace kelvaro
