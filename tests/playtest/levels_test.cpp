#include "playtest/reports.h"
#include "playtest/walkthroughs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>

// What one level's rules must get right, tried from a walkthrough's opening with nothing but taps.

namespace kelvaro::playtest {
namespace {

using namespace std::chrono_literals;

/// Plays the opening, if there is one, and then the given commands.
void play(Player& player, const std::string& opening, const std::string& commands) {
    std::ostringstream output;
    Interpreter interpreter(player, output);
    if (!opening.empty()) {
        interpreter.run(sourceFolder / "tests/walkthroughs" / opening);
    }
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

TEST(PostOffice, TheBellLeadsBeyondItAgainUntilTheCardIsTaken) {
    Player player({gameAssets});
    // Rung, the bell leads on to its shelf; the player steps back without the card that fell there.
    play(player, "level7-before-the-last-letter.txt",
         "select 4\ntap hitobj12\nwait 300\ntap sec_bg\ntap hit1\ntap belll\nwait 600\ntap backbtn\ntap hit1\n");
    ASSERT_EQ(stateOf(player)["view"], "s9");
    play(player, "", "tap belll\n");
    EXPECT_EQ(stateOf(player)["view"], "s10");
    play(player, "", "tap object7\ntap backbtn\ntap hit1\n");
    play(player, "", "tap 560 140\nwait 700\n");
    EXPECT_EQ(stateOf(player)["view"], "s9") << "once the card is taken the bell is only a bell";
}

TEST(PostOffice, StepsBackFromTheNameBoardBeforeTheDoorOpensLeaveTheWayThrough) {
    Player player({gameAssets});
    // The last letter goes in and the player is back at the door before the door's moment is up.
    play(player, "level7-before-the-last-letter.txt", "select 4\ntap hitobj12\ntap backbtn\nwait 400\n");
    EXPECT_EQ(stateOf(player)["interstitials"], 1);
    play(player, "", "tap sec_bg\n");
    EXPECT_EQ(stateOf(player)["view"], "s1");
}

TEST(PostOffice, TheClockCardTakenAwayWhileItsPanelIsOpenDoesNotComeBack) {
    Player player({gameAssets});
    // The clock is set, and before its 300 ms are up the folded card that gave the time is being read again.
    std::ifstream walkthrough(sourceFolder / "tests/walkthroughs/level7.txt");
    std::string drags;
    for (std::string line; std::getline(walkthrough, line) && line.rfind("wait", 0) != 0;) {
        if (line.rfind("press", 0) == 0 || line.rfind("move", 0) == 0 || line.rfind("release", 0) == 0) {
            drags += line + '\n';
        }
    }
    play(player, "level7-before-the-clock.txt", drags + "select 13\nwait 800\ntap close4\nwait 600\n");
    ASSERT_TRUE(flagSet(player, "openclock"));
    const Scene& scene = *player.scene();
    EXPECT_EQ(scene.strip().slotOf(Item{13}), 0);
    EXPECT_FALSE(scene.strip().icon(Item{13}).visible());
    EXPECT_TRUE(scene.strip().items().empty());
}

} // namespace
} // namespace kelvaro::playtest
