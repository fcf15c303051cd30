// What one level's rules must get right, tried from a walkthrough's opening with nothing but taps.

#include "playtest/reports.h"
#include "playtest/walkthroughs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kelvaro::playtest {
namespace {

using namespace std::chrono_literals;

void run(Player& player, const std::string& commands) {
    std::ostringstream output;
    std::istringstream script(commands);
    Interpreter(player, output).run(script);
}

/// Plays the opening and then the given commands.
void play(Player& player, const std::string& opening, const std::string& commands) {
    std::ostringstream output;
    Interpreter(player, output).run(sourceFolder / "tests/walkthroughs" / opening);
    run(player, commands);
}

/// Plays a walkthrough up to the first line that reads so, leaving that line and the rest unplayed.
void playUpTo(Player& player, const std::string& walkthrough, const std::string& stop) {
    std::ifstream file(sourceFolder / "tests/walkthroughs" / walkthrough);
    std::string before;
    for (std::string line; std::getline(file, line) && line != stop;) {
        before += line + '\n';
    }
    run(player, before);
}

bool flagSet(const Player& player, const std::string& flag) {
    const Json flags = stateOf(player)["flags"];
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

/// The item has left the strip for good, and the others are packed in their order.
void expectGoneFromTheStrip(const Player& player, Item item, const std::vector<Item>& others) {
    const Strip& strip = player.scene()->strip();
    EXPECT_EQ(strip.slotOf(item), 0);
    EXPECT_FALSE(strip.icon(item).visible());
    EXPECT_THAT(strip.items(), testing::ElementsAreArray(others));
}

TEST(CanalHouse, TheCardTakenAwayWhileItsPanelIsOpenDoesNotComeBack) {
    Player player({gameAssets});
    // The tile picture is put right, and before its 300 ms are up the card's panel is open.
    play(player, "level3-before-the-candle.txt", "tap r3\nwait 100\nselect 25\nwait 500\ntap close10\nwait 500\n");
    ASSERT_TRUE(flagSet(player, "a8"));
    expectGoneFromTheStrip(player, Item{25}, {Item{12}, Item{10}});
}

TEST(CanalHouse, ATilePictureLeftWithinItsMomentIsNotPutRight) {
    Player player({gameAssets});
    play(player, "level3-before-the-candle.txt", "tap r3\nwait 100\ntap back_btn\nwait 1000\n");
    EXPECT_FALSE(flagSet(player, "a8"));
    EXPECT_NE(player.scene()->strip().slotOf(Item{25}), 0) << "the card stays";
    // Dealt afresh on the way back in, and its tiles take taps again.
    EXPECT_NO_THROW(run(player, "tap hit8\nwait 100\ntap r1\ntap r2\n"));
}

TEST(ToymakersWorkshop, TheSlipTakenAwayWhileItsPanelIsOpenDoesNotComeBack) {
    Player player({gameAssets});
    // The number lock opens, and before its 300 ms are up the slip that gave its answer is being read again.
    play(player, "level6-before-the-number-lock.txt", "tap z4\nselect 4\nwait 800\ntap close3\nwait 600\n");
    ASSERT_TRUE(flagSet(player, "opennumber"));
    expectGoneFromTheStrip(player, Item{4}, {Item{6}});
}

TEST(StarGazersTower, TheStarCardTakenAwayWhileItsPanelIsOpenDoesNotComeBack) {
    Player player({gameAssets});
    // The panes are put in order, and before their 300 ms are up the card that gave their order is being read again.
    play(player, "level8-before-the-last-pane.txt", "tap s10\nselect 17\nwait 800\ntap close6\nwait 600\n");
    ASSERT_TRUE(flagSet(player, "openswap"));
    expectGoneFromTheStrip(player, Item{17}, {Item{9}, Item{10}});
}

TEST(StarGazersTower, TheOrnamentsPicturedOnTheCasketsIconAreNotTakenFromIt) {
    Player player({gameAssets});
    play(player, "level8-before-the-casket.txt", "select 8\nwait 500\ntap bbox\ntap close5\nwait 500\n");
    // The icon pictures the open casket with the heart and the bell in it, named as in the casket itself.
    const Clip icon = player.scene()->strip().icon(Item{8});
    ASSERT_EQ(icon.frame(), 2);
    for (const Clip& child : icon.children()) {
        EXPECT_FALSE(child.wired()) << child.name() << " takes a tap of its own";
    }
    player.tap(player.centreOf("obj8.object9"));
    EXPECT_TRUE(player.scene()->panelOpen()) << "the tap opens the casket";
    EXPECT_FALSE(flagSet(player, "n9"));
}

TEST(PostOffice, TheBellLeadsBeyondItAgainUntilTheCardIsTaken) {
    Player player({gameAssets});
    // Rung, the bell leads on to its shelf; the player steps back without the card that fell there.
    play(player, "level7-before-the-last-letter.txt",
         "select 4\ntap hitobj12\nwait 300\ntap sec_bg\ntap hit1\ntap belll\nwait 600\ntap backbtn\ntap hit1\n");
    ASSERT_EQ(stateOf(player)["view"], "s9");
    run(player, "tap belll\n");
    EXPECT_EQ(stateOf(player)["view"], "s10");
    run(player, "tap object7\ntap backbtn\ntap hit1\n");
    run(player, "tap 560 140\nwait 700\n");
    EXPECT_EQ(stateOf(player)["view"], "s9") << "once the card is taken the bell is only a bell";
}

TEST(PostOffice, StepsBackFromTheNameBoardBeforeTheDoorOpensLeaveTheWayThrough) {
    Player player({gameAssets});
    // The last letter goes in and the player is back at the door before the door's moment is up.
    play(player, "level7-before-the-last-letter.txt", "select 4\ntap hitobj12\ntap backbtn\nwait 400\n");
    EXPECT_EQ(stateOf(player)["interstitials"], 1);
    run(player, "tap sec_bg\n");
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
    expectGoneFromTheStrip(player, Item{13}, {});
}

TEST(MinersVillage, TheGearTurnedAsTheCameraGlidesBackLeavesTheSquareFree) {
    Player player({gameAssets});
    // The player backs away from the house and, as the picture glides back, turns the gear that is still in reach.
    // Its steps raise the blocker after the glide has ended; the zoom-out it asks for must still let the square go.
    playUpTo(player, "level9.txt", "tap gear");
    run(player, "tap pback_btn\nwait 300\ntap gear\nwait 1500\n");
    ASSERT_TRUE(flagSet(player, "ph7"));
    run(player, "tap hit4\nwait 1100\n");
    EXPECT_EQ(stateOf(player)["view"], "s1");
}

TEST(MinersVillage, AGlideCloserThatTheLampTurnsBackLeavesTheSquareFree) {
    Player player({gameAssets});
    // The lamp is lit as the picture glides back; once at rest, the player sets off towards another close look, and the
    // lamp's zoom-out turns that glide back before it arrives.
    playUpTo(player, "level9.txt", "tap litt");
    run(player, "tap pback_btn\nwait 300\ntap litt\nwait 250\ntap hit2\nwait 2500\n");
    ASSERT_TRUE(flagSet(player, "ph6"));
    EXPECT_TRUE(player.canTap("hit2"));
}

/// The gift's card and the red box's card are taken away 100 ms after the step that they unlock, which may fall while
/// their panel is open again.
TEST(Level10, ACardTakenAwayWhileItsPanelIsOpenDoesNotComeBack) {
    struct Case {
        const char* opening;
        const char* commands;
        const char* unlocked;
        Item card;
    };
    const Case cases[]{
        {"level10-before-the-gift.txt", "select 20\ntap g3\nselect 14\nwait 300\ntap close_mc\n", "a27", Item{14}},
        {"level10-before-the-balloon.txt",
         "select 21\ntap close3_mc\nselect 17\nselect 10\ntap jj1\nselect 13\ntap jj2\nselect 15\ntap jj3\n"
         "tap close1_mc\nselect 21\nwait 300\ntap close3_mc\n",
         "a9", Item{21}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.unlocked);
        Player player({gameAssets});
        play(player, test.opening, test.commands);
        ASSERT_TRUE(flagSet(player, test.unlocked));
        const Scene& scene = *player.scene();
        EXPECT_EQ(scene.strip().slotOf(test.card), 0);
        EXPECT_FALSE(scene.strip().icon(test.card).visible());
        EXPECT_FALSE(scene.panelOpen());
    }
}

TEST(Level10, APanelOpenedWhileTheBalloonRisesKeepsItsBlockerOnTheLanding) {
    Player player({gameAssets});
    play(player, "level10-before-the-balloon.txt", "select 6\ntap balon_mc\nwait 300\nselect 16\nwait 1300\n");
    const Scene& scene = *player.scene();
    ASSERT_EQ(scene.view(), "ss27");
    EXPECT_TRUE(scene.panelOpen());
    EXPECT_TRUE(scene.clip("stop_mc").visible());
    EXPECT_FALSE(player.canTap("thinks24")) << "the landing lies under the open panel";
    player.tap("close2_mc");
    EXPECT_FALSE(scene.clip("stop_mc").visible());
    EXPECT_TRUE(player.canTap("thinks24"));
}

TEST(Level10, TheDrawerLockSetBeforeTheTreeIsCrownedOpensNothingUntilItIsSeenAgain) {
    Player player({gameAssets});
    play(player, "level10-before-the-balloon.txt", "tap back_btn\ntap hit12\ntap n2\ntap n3\ntap n3\nwait 200\n");
    const Scene& scene = *player.scene();
    EXPECT_EQ(player.game().status().interstitials, 1) << "it asks for its advert all the same";
    EXPECT_FALSE(flagSet(player, "a20"));
    EXPECT_FALSE(player.canTap("n1")) << "its dials no longer turn";

    // Once the tree has its star, the lock is set again and opens.
    std::istringstream again("tap back_btn\ntap next_btn\ntap hit24\nselect 19\ntap ctree_mc\ntap back_btn\n"
                             "tap prev_btn\ntap hit12\ntap n2\ntap n3\ntap n3\nwait 200\ntap thinks9\n");
    std::ostringstream output;
    Interpreter(player, output).run(again);
    EXPECT_TRUE(flagSet(player, "a20"));
    EXPECT_EQ(player.game().status().interstitials, 3);
    EXPECT_NE(scene.strip().slotOf(Item{9}), 0);
}

TEST(Level10, TheSelectionStaysAfterAUseAndNothingChangesAfterAMiss) {
    Player player({gameAssets});
    play(player, "level10-before-the-balloon.txt", "tap back_btn\ntap hit2\nselect 12\ntap s1\n");
    const Scene& scene = *player.scene();
    const Clip firstSocket = scene.clip("tbox_mc.s1");
    const Json flagsBefore = stateOf(player)["flags"];
    EXPECT_EQ(scene.selected(), Item{12}) << "the second plug does not fit the first socket";
    EXPECT_TRUE(scene.strip().icon(Item{12}).glowing());
    EXPECT_EQ(firstSocket.frame(), 1);

    ASSERT_TRUE(player.select(Item{18}));
    player.tap("s1");
    EXPECT_TRUE(flagSet(player, "a14"));
    EXPECT_EQ(firstSocket.frame(), 2);
    EXPECT_EQ(scene.selected(), Item{18});
    EXPECT_FALSE(scene.strip().icon(Item{12}).glowing() || scene.strip().icon(Item{18}).glowing());
    EXPECT_EQ(scene.strip().slotOf(Item{18}), 0);
    const Json flagsAfter = stateOf(player)["flags"];
    player.tap("s1");
    EXPECT_EQ(stateOf(player)["flags"], flagsAfter);
    EXPECT_NE(flagsAfter, flagsBefore);
}

} // namespace
} // namespace kelvaro::playtest
