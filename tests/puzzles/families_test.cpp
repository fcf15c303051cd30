// Tests of the puzzle families' own rules: delays, stored layouts, order locks, tile swaps, rubbing.

#include "puzzles/cases.h"
#include "puzzles/random_order.h"

#include <gmock/gmock.h>

#include <array>

namespace kelvaro {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;

/// At the moment it is armed.
std::unique_ptr<Bench> armed(const std::string& className, const std::string& without = {}) {
    // Plays single puzzles on a Bench and checks frames, glow and the effects text against the
    // rows of allCases(). armed() builds the bench and runs the stage's clock up to the arming
    // time; a test then taps, strokes or solves, and lets time pass with wait(). effects() itself
    // waits two seconds and empties the notes, so an empty result means that nothing happened in
    // that time either, and each call starts afresh. A test of a gate leaves a flag out at first
    // and sets it halfway.
    const Case& puzzle = caseOf(className);
    auto bench = puzzle.create(without);
    // Case::atOnce is negative and becomes a wait of zero, which still makes the bench look once.
    bench->wait(std::chrono::milliseconds(std::max(0, puzzle.armingMs)));
    return bench;
}

void rub(Bench& bench, int moves) {
    for (int move = 0; move < moves; ++move) {
        // The pointer stays on one spot, so what counts here is the number of move events and not
        // the distance.
        bench.move(bench.centreOf("hit"));
    }
}

TEST(Puzzle, DelayedStepsDieWithTheClip) {
    const auto bench = armed("soll3");
    bench->solve();
    // One millisecond short of the 300 ms step in the row for soll3. effects() then runs well past
    // it, and the rest of the row must not appear.
    bench->wait(299ms);
    bench->board.remove();
    EXPECT_EQ(bench->effects(), "disarm advert");
}

TEST(Puzzle, TwoRefuseToArmOnceSolved) {
    for (const auto& [className, flag] : {std::pair{"puzzlea2", "a8"}, {"puzzleicount", "opencount"}}) {
        // Uses create() and not armed(), because the flag has to be there before the arming time
        // passes. Each flag is the one that the puzzle's own row tells of when it is solved.
        const auto bench = caseOf(className).create();
        bench->set(flag);
        bench->wait(1s);
        EXPECT_FALSE(bench->armed()) << className;
    }
}

TEST(Puzzle, StoresTheLayoutThatThePlayerLeft) {
    const std::tuple<std::string, std::string, std::vector<int>> layouts[]{
        {"puzzlefmatch", "ii", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"puzzlehmatch", "i", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"puzzlefswap", "i", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"puzzlegswap", "i", {6, 7, 8, 10, 11, 12}}};
    for (const auto& [className, prefix, pieces] : layouts) {
        const auto bench = armed(className);
        bench->solve();
        LevelState expected;
        for (const int number : pieces) {
            expected.numbers[prefix + std::to_string(number)] = bench->board.child("s", number).frame();
        }
        // Compares the whole map, so a number stored for another piece would fail too.
        EXPECT_EQ(bench->level.numbers, expected.numbers) << className;
    }
}

TEST(CycleLock, TheUntestedPieceMayShowAnything) {
    const auto bench = armed("solu1");
    // The answer for s2 is 0, so turning it off its first frame must change nothing in the
    // effects.
    bench->tap({"s2"});
    bench->solve();
    EXPECT_EQ(bench->effects(), caseOf("solu1").effects);
}

TEST(CycleLock, TheLastLevelsDialsTurnOnAClick) {
    for (const char* className : {"puzzle", "puzzle11", "puzzle21", "puzzle41"}) {
        const auto bench = armed(className);
        const std::string dial = caseOf(className).board.prefix + "1";
        // A stroke of one path presses and does not lift, so a dial that turned on the press would
        // already show frame 2.
        bench->stroke({dial});
        EXPECT_EQ((*bench)[dial].frame(), 1) << className;
    }
}

TEST(OrderLock, NeedsTheWholeOrderAndShowsItOnItsSolvedPicture) {
    const auto bench = armed("solu3");
    bench->level.orderSets["clarray"] = {3, 2};
    // Leaves the dials on 3, 2 and 1, the third having gone round once. The first two agree with
    // the order {3, 2}, but an order shorter than the row of dials must not open the lock.
    bench->tap({"l1", "l1", "l2", "l3", "l3", "l3"});
    EXPECT_EQ(bench->effects(), "");
    // Differs from the 3, 2, 1 that the taps left, so the frames read below can only come from the
    // order set.
    bench->level.orderSets["clarray"] = {3, 1, 2};
    bench->board.gotoFrame(2);
    EXPECT_THAT(bench->frames("l", 3), ElementsAre(3, 1, 2));
}

TEST(RandomOrder, HoldsEachNumberOnceAndFavoursTheMiddle) {
    Random random(1);
    EXPECT_THAT(generateRandom(5, 4, random), ElementsAre());
    EXPECT_THAT(generateRandom(2, 6, random), testing::UnorderedElementsAre(2, 3, 4, 5, 6));
    std::map<int, int> first;
    for (int deal = 0; deal < 4000; ++deal) {
        ++first[generateRandom(1, 3, random).front()];
    }
    // An even shuffle would put each number first about 1333 times in 4000 and fail both checks.
    // The fixed seed makes the counts the same on each run.
    EXPECT_NEAR(first[1], 1000, 100);
    EXPECT_NEAR(first[2], 2000, 100);
}

TEST(TileSwap, TheFirstTileOfAPairGlowsUntilTheSecondIsTapped) {
    const auto bench = armed("puzzlea2");
    bench->tap({"r1"});
    EXPECT_TRUE((*bench)["r1"].glowing());
    bench->tap({"r2"});
    EXPECT_FALSE((*bench)["r1"].glowing() || (*bench)["r2"].glowing());
}

TEST(TileSwap, AFrozenBoardRemembersNoTap) {
    const auto bench = armed("puzzlegswap", "ph5");
    std::vector<int> tiles = bench->frames("s", 16);
    // An odd number of taps: if the shut board remembered them, s3 would still be waiting for a
    // partner when s4 is tapped.
    bench->tap({"s1", "s2", "s3"});
    bench->set("ph5");
    // The second tap on s4 takes back the first, so the only pair is s5 and s6, at indices 4 and
    // 5.
    bench->tap({"s4", "s4", "s5", "s6"});
    std::swap(tiles[4], tiles[5]);
    EXPECT_EQ(bench->frames("s", 16), tiles);
}

TEST(Memory, AMissTakesNoPressAndThenTurnsEveryCardDown) {
    for (const auto& [className, cards, delay] : {std::tuple{"puzzlefmatch", 8, 500ms}, {"puzzlehmatch", 10, 300ms}}) {
        // Both benches use the default seed and so get the same deal. Solving this one turns its
        // cards up and shows where each face lies on the other.
        const auto sameDeal = armed(className);
        sameDeal->solve();
        std::map<int, std::vector<std::string>> cardsByFace;
        for (const Clip& card : sameDeal->board.children()) {
            cardsByFace[card.frame()].push_back(card.name());
        }
        // Face 1 is the back, so eight cards have the faces 2 to 5 and ten have 2 to 6, two of
        // each.
        for (int face = 2; face <= cards / 2 + 1; ++face) {
            ASSERT_EQ(cardsByFace[face].size(), 2);
        }

        const auto bench = armed(className);
        // A matching pair first, then two cards that differ. The miss must turn down the matched
        // pair as well.
        bench->tap({cardsByFace[2][0], cardsByFace[2][1], cardsByFace[3][0], cardsByFace[4][0]});
        bench->wait(delay - 1ms);
        EXPECT_FALSE(bench->armed());
        EXPECT_EQ((*bench)[cardsByFace[2][0]].frame(), 2);
        bench->wait(1ms);
        EXPECT_THAT(bench->frames("s", cards), Each(1));
        EXPECT_THAT(bench->board.children(), Each(testing::Property(&Clip::wired, true)));
    }
}

TEST(Clock, HandsFollowThePointerByTheirOffsets) {
    // `hit1` lies at 180 degrees, and the expected rotation is that plus the hand's offset,
    // brought back within half a turn: 180 + 100 = 280, which is -80.
    const std::tuple<const char*, const char*, double> pointingLeft[]{
        {"clockfpuz", "bigneedle1", -80}, {"clockfpuz", "smallneedle1", -90},
        {"clockpuzz", "bigneedle1", -85}, {"clockpuzz", "smallneedle1", 90},
        {"puzzle4", "big", -90},          {"puzzle4", "small", 180}};
    for (const auto& [className, hand, rotation] : pointingLeft) {
        const auto bench = armed(className);
        bench->stroke({hand, "hit1"});
        bench->stage.losePointer();
        // The drag ended with the loss of the pointer, so this move must leave the hand where it
        // was.
        bench->move(bench->centreOf("hit2"));
        EXPECT_EQ((*bench)[hand].rotation(), rotation) << className << ' ' << hand;
    }
}

TEST(Clock, ATouchCountsForGoodEvenBeforeTheGateOpens) {
    const auto bench = armed("clockfpuz", "ph8");
    bench->solve();
    EXPECT_TRUE((*bench)["eight"].glowing() && (*bench)["two"].glowing());
    bench->set("ph8");
    // Takes the big hand away from its mark on the left. The touches made while the gate was shut
    // still count, so the puzzle opens all the same.
    bench->stroke({"bigneedle1", "hit2"});
    bench->lift();
    EXPECT_EQ(bench->effects(), caseOf("clockfpuz").effects);
}

TEST(Clock, AGatedTouchMustBeRepeatedAndTheBigHandAsksForAVideo) {
    const auto bench = armed("clockpuzz", "n5");
    bench->solve();
    bench->set("n5");
    // Only the small hand is repeated, which is not enough: the big hand's touch from before the
    // gate opened has been lost.
    bench->stroke({"smallneedle1", "hit2"});
    bench->lift();
    EXPECT_EQ(bench->effects(), "");
    bench->stroke({"bigneedle1", "hit1"});
    bench->lift();
    EXPECT_EQ(bench->effects(), "video " + caseOf("clockpuzz").effects);
}

TEST(Clock, AHandJudgedOnReleaseCanLoseItsPlace) {
    const auto bench = armed("puzzle4");
    bench->stroke({"big", "hit1"});
    EXPECT_FALSE((*bench)["r9"].glowing());
    bench->lift();
    EXPECT_TRUE((*bench)["r9"].glowing());
    // `hit2` is the small hand's mark but not the big one's, so r9 goes dark and the clock stays
    // unsolved.
    for (const char* hand : {"big", "small"}) {
        bench->stroke({hand, "hit2"});
        bench->lift();
    }
    EXPECT_FALSE((*bench)["r9"].glowing() || (*bench)["hit1"].visible());
    EXPECT_EQ(bench->effects(), "");
}

TEST(Rub, ClearsByStagesAndThenLeadsOn) {
    const auto bench = armed("solu4");
    bench->tap({"item1"});
    // Frame 3 comes on the 99th move after the tap, and the next three frames after 100 moves
    // each. The second of waiting shows that time alone clears nothing. The 16th move on frame 6
    // finishes it, 415 moves in all.
    for (const auto& [moves, frame] : {std::pair{98, 2}, {1, 3}, {100, 4}, {100, 5}, {100, 6}, {15, 6}}) {
        rub(*bench, moves);
        bench->wait(1s);
        EXPECT_EQ(bench->board.frame(), frame);
    }
    rub(*bench, 1);
    EXPECT_EQ(bench->effects(), caseOf("solu4").effects);
    EXPECT_THAT(bench->expectedViews, ElementsAre("zoom11"));
    bench->tap({"zss1"});
    EXPECT_EQ(bench->effects(), ">zoom11");
}

TEST(Rub, AnEdgeUndoesTheWorkButLosingTheFocusOnlyEndsTheDrag) {
    const auto bench = armed("solu4");
    bench->stroke({"item1"});
    rub(*bench, 150);
    bench->stage.losePointer();
    // Frame 3 already had 50 moves to its credit, so these would reach frame 4 if the drag were
    // still on.
    rub(*bench, 100);
    EXPECT_EQ(bench->board.frame(), 3);
    bench->stroke({"item1", "re2"});
    EXPECT_EQ((*bench)["item1"].position(), (Point{-46, -15}));
    bench->stroke({"item1"});
    // The edge has put back both the frame and the count: it takes a full 100 moves from frame 2
    // again.
    rub(*bench, 99);
    EXPECT_EQ(bench->board.frame(), 2);
    rub(*bench, 1);
    EXPECT_EQ(bench->board.frame(), 3);
}

TEST(Rub, QuickSwipesWipeAsMuchAsSlowStrokes) {
    const auto bench = armed("solu4");
    bench->stroke({"item1"});
    // Three seconds of swiping to and fro over the spot at 2,000 units a second, in the window's 60 moves a second.
    // As many moves of a slow stroke would leave it half frosted.
    const Point spot = bench->centreOf("hit");
    // Successive points lie 33.3 units apart, and the outer ones fall outside the 40 unit square
    // of `hit`. At one count per move, 180 moves would end on frame 3, so the distance covered has
    // to count.
    constexpr std::array swing{-1, 0, 1, 0};
    for (int move = 0; move < 180; ++move) {
        bench->move({spot.x + 33.3 * swing.at(move % swing.size()), spot.y});
        bench->wait(17ms);
    }
    EXPECT_THAT(bench->expectedViews, ElementsAre("zoom11"));
}

TEST(RightTiles, AWrongTilePutsTheBoardOut) {
    const auto bench = armed("puzzlegmatch");
    bench->tap({"puz.s1", "puz.s25"});
    bench->wait(300ms);
    EXPECT_THAT(bench->frames("puz.s", 25), Each(1));
    // Nine taps, as many as there are right tiles, but s2 comes twice and s1 not at all. Neither
    // counting taps nor remembering s1 from before the mistake may open the lock.
    bench->tap({"puz.s2", "puz.s2", "puz.s3", "puz.s4", "puz.s5", "puz.s6", "puz.s7", "puz.s8", "puz.s9"});
    EXPECT_EQ(bench->effects(), "");
}

TEST(ButtonSequence, TheFirstButtonOutOfTurnIsWrongToo) {
    const auto bench = armed("puzzleicount");
    // If the second s1 were taken as a new beginning, the four buttons would follow in turn. It
    // has to count as a mistake instead.
    bench->tap({"puz.s1", "puz.s1", "puz.s2", "puz.s3", "puz.s4"});
    EXPECT_EQ(bench->effects(), "");
    EXPECT_THAT(bench->frames("puz.s", 4), Each(1));
}

TEST(Path, StationsCountOnlyInOrderAndSinceTheLastZone) {
    const auto bench = armed("puzzlefdraw");
    const auto outcome = [&](std::initializer_list<std::string_view> stroke) {
        // stroke() only presses at its first path, so the strokes below name a first station twice
        // to have a move over it as well.
        bench->stroke(stroke);
        bench->lift();
        return bench->effects();
    };
    EXPECT_EQ(outcome({"s1", "s1", "s2", "s4", "s5"}), "");
    EXPECT_EQ(outcome({"s3", "s3", "s4", "s5"}), "");
    EXPECT_EQ(outcome({"s1", "s1", "s2", "s3", "s4", "s5", "aa"}), "");
    EXPECT_EQ(outcome({"s1", "s1", "bb", "s2", "s3", "s4", "s5"}), "");
    // The s4 before the zone is wiped out by `aa`, and the s5 that comes too early is passed over
    // without harm to the run from s1 to s5.
    EXPECT_EQ(outcome({"s4", "aa", "s1", "s5", "s2", "s3", "s4", "s5"}), caseOf("puzzlefdraw").effects);
}

TEST(ReelLock, ReelsStalledByWrongPressesDoNotOpenIt) {
    const auto bench = armed("puzzlef3");
    bench->wait(300ms);
    // Only z3 is on its answer, 2, and stops there. The other three are pressed at the wrong
    // moment.
    bench->tap({"z1", "z2", "z4", "z3"});
    bench->wait(600ms);
    EXPECT_THAT(bench->frames("z", 4), ElementsAre(3, 3, 2, 3));
    bench->wait(6 * 300ms);
    // Six more steps take the others from 3 up to 8 and round to 1, past their answers 3, 5 and 7,
    // while z3 holds.
    EXPECT_THAT(bench->frames("z", 4), ElementsAre(1, 1, 2, 1));
    EXPECT_EQ(bench->effects(), "");
}

TEST(ReelLock, AReelHeldOnItsAnswerOutlastsAnEarlierStall) {
    const auto bench = armed("puzzlef3", "ph9");
    bench->wait(300ms);
    bench->tap({"z3"});
    bench->set("ph9");
    // The first press came while the gate was shut and only stalled the reel. The end of that
    // stall must not set it going again after this press.
    bench->tap({"z3"});
    bench->wait(1s);
    EXPECT_EQ((*bench)["z3"].frame(), 2);
}

TEST(LetterWheels, OneWheelSpinsAtOneSpeed) {
    const auto bench = armed("puzzleirod");
    // z2 is tapped while z1 spins and must stay on its first letter. The further taps on `r` must
    // not change the speed of the wheel already turning.
    bench->tap({"r", "z1", "z2", "r", "r"});
    // At one letter per 300 ms this is a full round of 26 and one more, so z1 stops on 2.
    bench->wait(27 * 300ms);
    EXPECT_TRUE((*bench)["z1"].glowing());
    bench->tap({"z1"});
    bench->wait(1s);
    EXPECT_THAT(bench->frames("z", 2), ElementsAre(2, 1));
}

TEST(DragInsert, InsertsThePictureAndDropsItWhenTheFocusIsLost) {
    const auto bench = armed("puzzlehdragswap");
    std::vector<int> row = bench->frames("pusept1.c", 8);
    bench->stroke({"pusept1.c1", "pusept1.c2", "pusept1.c3", "pusept1.c4"});
    EXPECT_EQ((*bench)["pusept1.c4"].frame(), 9);
    bench->stage.losePointer();
    // The picture of c1 lands in the fourth slot and the three between move up one: a, b, c, d
    // becomes b, c, d, a.
    std::rotate(row.begin(), row.begin() + 1, row.begin() + 4);
    EXPECT_EQ(bench->frames("pusept1.c", 8), row);
    // Eight children again, so the dragged copy is gone.
    EXPECT_EQ((*bench)["pusept1"].children().size(), 8);
}

} // namespace
} // namespace kelvaro
