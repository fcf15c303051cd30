#include "playtest/reports.h"
#include "playtest/walkthroughs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

// What one level's rules must get right, tried from a walkthrough's opening with nothing but taps.

namespace kelvaro::playtest {
namespace {

using namespace std::chrono_literals;

/// Plays the opening and then the given commands.
void play(Player& player, const std::string& opening, const std::string& commands) {
    std::ostringstream output;
    Interpreter interpreter(player, output);
    interpreter.run(sourceFolder / "tests/walkthroughs" / opening);
    std::istringstream rest(commands);
    interpreter.run(rest);
}

bool flagSet(const Player& player, const std::string& flag) {
    const Json flags = stateOf(player)["flags"];
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

TEST(CanalHouse, TheCardTakenAwayWhileItsPanelIsOpenDoesNotComeBack) {
    Player player({gameAssets});
    // The tile picture is put right, and before its 300 ms are up the card's panel is open.
    play(player, "level3-before-the-candle.txt", "tap r3\nwait 100\nselect 25\nwait 500\ntap close10\nwait 500\n");
    ASSERT_TRUE(flagSet(player, "a8"));
    const Scene& scene = *player.scene();
    EXPECT_EQ(scene.strip().slotOf(Item{25}), 0);
    EXPECT_FALSE(scene.strip().icon(Item{25}).visible());
    EXPECT_THAT(scene.strip().items(), testing::ElementsAre(Item{12}, Item{10}));
}

TEST(CanalHouse, ATilePictureLeftWithinItsMomentIsNotPutRight) {
    Player player({gameAssets});
    play(player, "level3-before-the-candle.txt", "tap r3\nwait 100\ntap back_btn\nwait 1000\n");
    EXPECT_FALSE(flagSet(player, "a8"));
    EXPECT_NE(player.scene()->strip().slotOf(Item{25}), 0) << "the card stays";
    // Dealt afresh on the way back in, and its tiles take taps again.
    std::istringstream again("tap hit8\nwait 100\ntap r1\ntap r2\n");
    std::ostringstream output;
    EXPECT_NO_THROW(Interpreter(player, output).run(again));
}

TEST(ToymakersWorkshop, TheSlipTakenAwayWhileItsPanelIsOpenDoesNotComeBack) {
    Player player({gameAssets});
    // The number lock opens, and before its 300 ms are up the slip that gave its answer is being read again.
    play(player, "level6-before-the-number-lock.txt", "tap z4\nselect 4\nwait 800\ntap close3\nwait 600\n");
    ASSERT_TRUE(flagSet(player, "opennumber"));
    const Scene& scene = *player.scene();
    EXPECT_EQ(scene.strip().slotOf(Item{4}), 0);
    EXPECT_FALSE(scene.strip().icon(Item{4}).visible());
    EXPECT_THAT(scene.strip().items(), testing::ElementsAre(Item{6}));
}

} // namespace
} // namespace kelvaro::playtest
