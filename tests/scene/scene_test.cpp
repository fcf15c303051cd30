// Tests of the scene for every family: starting, selection, panels, escapes, cameras, and the strip's arrows.

#include "scene/little_level.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace kelvaro {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr Item tool = LittleLevel::tool;
constexpr Item box = LittleLevel::box;
constexpr Item spare = LittleLevel::spare;

// What the tests expect to differ from family to family. Anything not listed here must be the same
// for all four.
struct FamilyCase {
    const char* name;
    const Family* family;
    // Whether an item is taken as soon as the finger goes down, rather than on release.
    bool takesOnPress;
    // Whether an item stays selected after a use attempt and while its panel is open.
    bool keepsSelection;
    // How long after the level is made its start routine has run. Zero still needs a wait of 0 ms.
    Time startDelay;
    // Where the panel rests once it has slid in.
    Point openPanel;
};

// GoogleTest finds this by its name and argument type. Without it, failures would describe the
// parameter as raw bytes.
void PrintTo(const FamilyCase& family, std::ostream* out) {
    *out << family.name;
}

struct EveryFamily : testing::TestWithParam<FamilyCase> {
    // The 10 ms cover the longest start delay in the table. The order of taking matters: it puts
    // tool, box and spare in slots 1, 2 and 3, and later tests look for the box at pos2.
    void takeAllAndStart() {
        level.wait(10ms);
        for (const Item item : {tool, box, spare}) {
            level.take(item);
        }
    }

    // The order of these members matters: the level is built from the family, and the scene is
    // reached through the level.
    const Family& family = *GetParam().family;
    LittleLevel level{family};
    Scene& scene = *level.scene;
};

INSTANTIATE_TEST_SUITE_P(Scene, EveryFamily,
                         testing::Values(FamilyCase{"F1", &familyF1, true, false, 10ms, {580, 330}},
                                         FamilyCase{"F2", &familyF2, true, true, 0ms, {574.75, 311}},
                                         FamilyCase{"F3", &familyF3, true, false, 0ms, {539.2, 340.85}},
                                         FamilyCase{"F4", &familyF4, false, true, 0ms, {543, 337.2}}));

TEST_P(EveryFamily, StartsOnceAndKeepsWhatWasTakenBeforeThat) {
    // This lands on the first pick-up before any time has passed, so the item is taken ahead of
    // the start routine and has to survive it.
    level.stage.press({150, 150});
    EXPECT_EQ(!scene.strip().items().empty(), GetParam().takesOnPress);
    level.stage.release({150, 150});
    level.wait(GetParam().startDelay);
    EXPECT_FALSE(level.ophide().visible());
    level.tap("hit1");
    level.tap(family.views.backButton);
    // Having left bg1 and come back, the level gets a whole second in which a second start would
    // add another startTimer to the calls.
    level.wait(1s);
    EXPECT_EQ(scene.view(), "bg1");
    EXPECT_FALSE(scene.clip(family.views.backButton).visible());
    EXPECT_FALSE(scene.level().child(family.pickUpPrefix, 1).visible());
    EXPECT_THAT(scene.strip().items(), ElementsAre(tool));
    EXPECT_THAT(level.calls, ElementsAre("startTimer"));
}

TEST_P(EveryFamily, AUseAttemptDropsOrKeepsTheSelectionAndAnAnimationCannotBeLeft) {
    takeAllAndStart();
    level.tap("hit1");
    level.tapIcon(tool);
    // The tool has no use on the slot, so this attempt fails, and the family's rule alone decides
    // whether the selection survives.
    level.tap("slot");
    EXPECT_EQ(scene.selected() == tool, GetParam().keepsSelection);
    EXPECT_EQ(scene.strip().icon(tool).glowing(), GetParam().keepsSelection);

    // In a family that keeps its selection the tool is still selected here, and tapping it again
    // must not prevent the use that follows.
    level.tapIcon(tool);
    level.tap("lock");
    EXPECT_TRUE(scene.isSet({"use1"}));
    EXPECT_EQ(scene.selected() == tool, GetParam().keepsSelection);
    // After a use that worked the glow goes out in every family, even where the item stays
    // selected.
    EXPECT_FALSE(scene.strip().icon(tool).glowing());
    // The lock raises the blocker and lowers it a second later. This tap falls in between, so it
    // must not leave the view, while the same tap after the wait must.
    level.tap(family.views.backButton);
    EXPECT_EQ(scene.view(), "near");
    level.wait(1s);
    level.tap(family.views.backButton);
    EXPECT_EQ(scene.view(), "bg1");
}

TEST_P(EveryFamily, APanelCoversTheSceneAndTheOptionsUntilItIsClosed) {
    takeAllAndStart();
    level.tap("hit1");
    level.tap(family.views.backButton);
    level.tapIcon(box); // Before the start routine has run again.
    level.wait(500ms);
    // With the panel open this tap must be swallowed, or the view would change to near.
    level.tap("hit1");
    EXPECT_EQ(scene.view(), "bg1");
    EXPECT_EQ(scene.clip("panel").position(), GetParam().openPanel);
    EXPECT_EQ(scene.selected() == box, GetParam().keepsSelection);
    EXPECT_TRUE(level.ophide().visible());
    // The box was taken second, so its place is pos2. While the panel is open the slot glows in
    // place of the icon, which is hidden. The icon's parent is the strip that holds the slots.
    EXPECT_TRUE(scene.strip().icon(box).parent().child("pos2").glowing());
    EXPECT_FALSE(scene.strip().icon(box).visible());

    level.tap("panel.close");
    level.tap("hit1");
    EXPECT_EQ(scene.view(), "near");
    EXPECT_FALSE(level.ophide().visible());
    EXPECT_TRUE(scene.strip().icon(box).visible());
}

TEST_P(EveryFamily, AnEscapeIsScoredAndSavedBeforeTheLevelIsLeft) {
    takeAllAndStart();
    level.tap("hit1");
    level.tapIcon(spare);
    level.tap("lock");
    EXPECT_FALSE(level.options().visible());
    // The order is the point: the score and the progress are recorded before the timer stops, and
    // the page changes last.
    EXPECT_THAT(level.calls, ElementsAre("startTimer", "scoreFunc", "incFunc", "stopTimer", "escapepage"));
}

TEST_P(EveryFamily, AnItemTakenAwayWhileItsPanelIsOpenStaysAwayOnceItCloses) {
    takeAllAndStart();
    level.tapIcon(box);
    level.wait(500ms);
    // The hook removes the box while its icon is already hidden by the open panel. Closing
    // normally shows the icon again, which must not happen for an item that is gone.
    scene.callHook(LittleLevel::tidy.name); // As a puzzle's delayed success would.
    level.tap("panel.close");
    level.wait(500ms);
    EXPECT_FALSE(scene.strip().icon(box).visible());
    EXPECT_THAT(scene.strip().items(), ElementsAre(tool, spare));
    // The spare was in slot 3 and must have moved up into the gap that the box left in slot 2.
    EXPECT_EQ(scene.strip().icon(spare).position(), scene.strip().icon(box).parent().child("pos2").position());
}

TEST_P(EveryFamily, ACameraGlidesCloserAndBackAndOnlyThenLeaves) {
    // A family without an animation blocker counts as blocked throughout, so the checks during the
    // glide pass for it, and the check after the glide is skipped by name.
    const auto blocked = [&] {
        return family.animationBlocker.empty() || scene.clip(family.animationBlocker).visible();
    };
    level.wait(GetParam().startDelay);
    level.tap("hit2");
    ASSERT_EQ(scene.view(), "far");
    const Clip picture = scene.clip(LittleLevel::scenery);
    const Clip back = scene.clip(LittleLevel::sceneryBack);
    EXPECT_TRUE(back.visible());
    const auto upcoming = level.stage.upcoming().here;
    // The a of the matrix is the horizontal scale, and 4 is the scale that the rules give to the
    // first look.
    EXPECT_TRUE(std::ranges::any_of(upcoming, [](const DrawItem& item) { return item.matrix.a == 4; }))
        << "the close look is drawn ahead at its own scale";

    // On the far view this name belongs to the camera's first hotspot, which lies over the bell.
    // Its onTap flag is expected at once, before the glide has ended.
    level.tap("hit1");
    const auto resting = level.stage.upcoming().resting;
    EXPECT_TRUE(!resting.empty() && std::ranges::all_of(resting, [](const DrawItem& item) {
        return item.matrix.a == 4;
    })) << "once it glides, only the close look it glides to is drawn ahead, as the picture looks now";
    EXPECT_TRUE(scene.isSet(LittleLevel::bellSeen));
    EXPECT_FALSE(scene.clip("hit1").visible() || scene.clip("hit2").visible() || back.visible());
    EXPECT_TRUE(blocked());
    // The glide closer takes exactly one second: at 999 ms the scene is still blocked, and one
    // more millisecond frees it.
    level.wait(999ms);
    EXPECT_TRUE(blocked());
    level.wait(1ms);
    EXPECT_FALSE(!family.animationBlocker.empty() && blocked());
    EXPECT_TRUE(back.visible());
    EXPECT_EQ(picture.scale(), (Point{4, 4}));
    // The hotspot and the bell share the spot at (600, 300), so gliding to the one must bring the
    // other to the camera's centre. The tolerance allows for rounding in the scaled position.
    const Point bell = scene.clip("scenery.bell").bounds().centre();
    EXPECT_NEAR(bell.x, Camera::centre.x, 1e-9);
    EXPECT_NEAR(bell.y, Camera::centre.y, 1e-9);
    level.tap(std::string(LittleLevel::scenery) + ".bell");
    EXPECT_TRUE(scene.isSet(LittleLevel::bellRung));

    // Gliding back takes 500 ms. Had the second tap counted, it would have left for bg1, so the
    // view must still be far. Only a tap made after the glide leaves.
    level.tap(LittleLevel::sceneryBack);
    level.tap(LittleLevel::sceneryBack); // It is hidden while it glides.
    level.wait(500ms);
    EXPECT_EQ(scene.view(), "far");
    EXPECT_EQ(picture.scale(), (Point{1, 1}));
    EXPECT_TRUE(scene.clip("hit1").visible() && back.visible());
    level.tap(LittleLevel::sceneryBack);
    EXPECT_EQ(scene.view(), "bg1");

    level.tap("hit2");
    // The first tap is on bg1's hit2 and opens far. This one finds far's own hit2, the look at
    // scale 2, whose arrival leads on to near.
    level.tap("hit2");
    level.wait(1s);
    EXPECT_EQ(scene.view(), "near") << "a glide may lead on";
}

TEST(Scene, AMissingHookIsReportedAsAMistake) {
    LittleLevel level(familyF3);
    // The level turns each mistake into a test failure, so the macro has to catch that failure and
    // match its text for this test to pass.
    EXPECT_NONFATAL_FAILURE(level.scene->callHook("freefun9"), "no clean-up hook \"freefun9\"");
}

TEST(Scene, FlipButtonsShowOnlyOnTheMainViewThatTheyLeave) {
    LittleLevel level(familyF4);
    Scene& scene = *level.scene;
    const Clip next = scene.clip("next_btn");
    const Clip previous = scene.clip("prev_btn");
    EXPECT_TRUE(next.visible() && !previous.visible());
    // In this family's list next_btn comes first and prev_btn last, so the level gives the former
    // to bg1 and the latter to side. The near view has no flip and shows its back button instead.
    level.tap("next_btn");
    EXPECT_EQ(scene.view(), "side");
    EXPECT_TRUE(previous.visible() && !next.visible() && !scene.clip("back_btn").visible());
    level.tap("prev_btn");
    EXPECT_EQ(scene.view(), "bg1");
    level.tap("hit1");
    EXPECT_FALSE(next.visible() || previous.visible());
    EXPECT_TRUE(scene.clip("back_btn").visible());
}

TEST(Scene, AnOrderSetRanksItsItemsAsTheyAreTaken) {
    LittleLevel level(familyF2);
    level.wait(0ms);
    level.take(spare);
    level.take(tool);
    // The spare is already gone from this place, so the tap must not rank it again. The ranks come
    // in the order of taking: spare is 1 and tool is 2, which gives 1, 2, whereas item order would
    // give 2, 1.
    level.take(spare);
    EXPECT_THAT(level.scene->state().orderSets[LittleLevel::order], ElementsAre(1, 2));
    EXPECT_EQ(level.scene->strip().icon(tool).child("count").text(), "2");
    EXPECT_EQ(level.scene->strip().icon(spare).child("count").text(), "1");
}

TEST(Scene, AStoredLayoutIsShownWholeOnceThereIsOne) {
    LittleLevel level(familyF3);
    Scene& scene = *level.scene;
    level.wait(0ms);
    level.tap("hit1");
    const auto tiles = [&] { return std::pair{scene.clip("tile1").frame(), scene.clip("tile2").frame()}; };
    scene.run({phrases::showLayout("tile", "i", 2)}, scene.level());
    // With no numbers stored under i1 and i2, the tiles must stay on their first frame.
    EXPECT_EQ(tiles(), std::pair(1, 1));
    scene.state().numbers = {{"i1", 3}, {"i2", 2}};
    scene.run({phrases::showLayout("tile", "i", 2)}, scene.level());
    EXPECT_EQ(tiles(), std::pair(3, 2));
}

// F4 is the family that takes on release, so pressing alone must not collect the piece.
TEST(Scene, PiecesTakeTheFamilysGesture) {
    LittleLevel level(familyF4);
    level.wait(0ms);
    level.stage.press(level.scene->clip("coin1").bounds().centre());
    EXPECT_FALSE(level.scene->isSet(LittleLevel::coins.firstPiece));
    level.stage.release(level.scene->clip("coin1").bounds().centre());
    EXPECT_TRUE(level.scene->isSet(LittleLevel::coins.firstPiece));
}

TEST(Scene, PanelsAndAnimationsDoNotLowerEachOthersBlocker) {
    LittleLevel level(familyF1);
    level.wait(10ms);
    level.take(tool);
    level.take(box);
    level.tap("hit1");
    const auto startAnimation = [&] {
        level.tapIcon(tool);
        level.tap("lock");
    };
    level.tapIcon(box);
    level.wait(500ms);
    level.tap("panel.close");
    // The animation starts while the panel is still sliding away, so both have a claim on the
    // blocker. The second tap on close must not lower it under the running animation.
    startAnimation();
    level.tap("panel.close"); // It is still sliding away.
    EXPECT_TRUE(level.scene->clip("panel_stop_mc").visible());

    level.tapIcon(box);
    // The animation ends after one second, well within this wait. Its blockerOff must leave the
    // blocker up, because the panel opened meanwhile still needs it.
    level.wait(2s);
    EXPECT_TRUE(level.scene->clip("panel_stop_mc").visible());
}

TEST(Scene, AnItemOfferedInTwoPlacesLeavesBoth) {
    LittleLevel level(familyF1);
    const Clip elsewhere = level.scene->clip("coin1");
    // The tool now has a second place, borrowed from a coin's clip. Taking it from its usual spot
    // must hide this one as well.
    level.scene->offer(elsewhere, tool);
    level.take(tool);
    EXPECT_FALSE(elsewhere.visible());
}

TEST(Scene, ACountedItemIsSpentOnlyWhenCompleteAndLeavesWithItsLastPiece) {
    LittleLevel level(familyF3);
    const Item coins = LittleLevel::coins.item;
    const Clip count = level.scene->strip().icon(coins).child("count");
    // Starts and ends on bg1, so it can be repeated and mixed with taps on the coins.
    const auto spend = [&] {
        level.tap("hit1");
        level.tapIcon(coins);
        level.tap("slot");
        level.tap("backbtn");
    };
    level.wait(0ms);
    level.tap("coin2");
    level.take(tool);
    spend();
    EXPECT_EQ(count.text(), "1");
    // This piece was already taken, so the tap must not raise the count. Only coin1 makes it 2.
    level.tap("coin2");
    level.tap("coin1");
    EXPECT_EQ(count.text(), "2");
    spend();
    EXPECT_EQ(count.text(), "1");
    EXPECT_THAT(level.scene->strip().items(), ElementsAre(coins, tool));
    // One coin is left, yet it can be spent: what counts is that both were found, not how many
    // remain. The item leaves the strip with it.
    spend();
    EXPECT_THAT(level.scene->strip().items(), ElementsAre(tool));
}

TEST(Strip, ArrowsAndPagesFollowTheVariant) {
    struct Case {
        const StripVariant* variant;
        int items;
        // Removing slot 3 moves the later items up, so a second 'x' takes the item that was
        // fourth.
        std::string_view steps; ///< Taps on the arrows, and 'x' to remove the item in slot 3.
        int page;
        double previousAlpha;
        double nextAlpha;
    };
    // The last three: a turn back from the second page lights the next arrow of the variant without memory, even
    // over an empty page, and its turns beyond the second leave the arrows be; a turn back to the first page darkens
    // the previous arrow as every rule does, not as the strip started.
    const Case cases[]{
        {&stripA, 5, ">", 0, 0.58, 0.58},      {&stripA, 6, "", 0, 0.58, 1},   {&stripA, 12, ">>", 1, 1, 0.58},
        {&stripA, 12, ">x>", 2, 1, 0.58},      {&stripA, 7, "x", 0, 0.58, 1},  {&stripA, 6, ">x<", 0, 0.58, 0.58},
        {&stripB, 4, "", 0, 0.58, 0.58},       {&stripB, 5, "", 0, 0.58, 0.5}, {&stripB, 7, "xx", 0, 0.58, 0.5},
        {&stripB, 10, ">", 1, 1, 0.5},         {&stripB, 11, ">x", 1, 1, 0.5}, {&stripB, 15, ">>", 2, 1, 0.58},
        {&stripC, 25, ">>>>", 3, 1, 0.58},     {&stripC, 16, ">>><", 2, 1, 1}, {&stripD, 6, "><", 0, 0.5, 1},
        {&stripD, 11, ">>xxxxxx<", 1, 1, 0.5}, {&stripA, 7, ">x>x<", 1, 1, 1}, {&stripA, 12, ">x>x>>>>", 5, 1, 1},
        {&stripB, 6, "><", 0, 0.5, 1},
    };
    for (const Case& c : cases) {
        // The index counts from 0, so case 3 is the fourth entry.
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        LittleLevel level(familyF1, *c.variant);
        Strip& strip = level.scene->strip();
        for (int id = 1; id <= c.items; ++id) {
            strip.addstorage(Item{id});
            // Variant A is filled by addstorage alone. The others get move_inv after each item,
            // and their expected values belong to that sequence.
            if (c.variant != &stripA) {
                strip.move_inv();
            }
        }
        for (const char step : c.steps) {
            step == 'x' ? strip.remove(strip.itemIn(3)) : level.tap(step == '>' ? "next_inv" : "prev_inv");
        }
        EXPECT_EQ(strip.page(), c.page);
        EXPECT_EQ(level.scene->clip("prev_inv").alpha(), c.previousAlpha);
        EXPECT_EQ(level.scene->clip("next_inv").alpha(), c.nextAlpha);
        for (int slot = 1; slot <= std::ssize(strip.items()); ++slot) {
            // Places count from the top of the current page. On page 1, slot 7 has place 2 and
            // lies at 200, slot 11 has place 6 and lies at 1200, and slot 5 has place 0 and is
            // parked above at -428.6.
            const int place = slot - 5 * c.page;
            const double y = strip.icon(strip.itemIn(slot)).position().y;
            EXPECT_EQ(y, place < 1 ? -428.6 : place * (place <= 5 ? 100 : 200)) << "slot " << slot;
        }
    }
}

} // namespace
} // namespace kelvaro
