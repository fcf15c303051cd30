// Tests that every puzzle row arms on time, opens only through its gate, and is solved by its answer.

#include "puzzles/cases.h"

#include <gmock/gmock.h>

namespace kelvaro {
namespace {

using namespace std::chrono_literals;
using EveryPuzzle = testing::TestWithParam<Case>;

// Unless armingMs equals atOnce, the puzzle must still be unarmed at the first check. With 500 it
// is looked at after 499 ms, and the last millisecond has to arm it. A zero wait stands in where
// there is nothing to wait for.
TEST_P(EveryPuzzle, IsArmedOnTimeAndSolvedByItsAnswerWithItsEffectsInOrder) {
    const Case& puzzle = GetParam();
    const auto bench = puzzle.create();
    if (puzzle.armingMs > 0) {
        bench->wait(std::chrono::milliseconds(puzzle.armingMs - 1));
    }
    EXPECT_EQ(bench->armed(), puzzle.armingMs == Case::atOnce);
    bench->wait(puzzle.armingMs > 0 ? 1ms : 0ms);
    EXPECT_TRUE(bench->armed());

    bench->solve();
    // Pieces are named from 1, hence the increment before use. A 0 in the answer accepts any
    // picture.
    for (int number = 0; const int frame : puzzle.board.answer) {
        const Clip piece = bench->board.child(puzzle.board.prefix, ++number);
        EXPECT_TRUE(frame == 0 || piece.frame() == frame) << piece.name() << " shows " << piece.frame();
    }
    EXPECT_EQ(bench->effects(), puzzle.effects);

    if (puzzle.board.wrap != 0) {
        EXPECT_EQ(bench->presses, puzzle.board.shortest);
        const auto fresh = puzzle.create();
        fresh->wait(1s);
        // One full round on a fresh board: with a wrap of 4 the first piece must show 2, 3, 4 and
        // then 1 again.
        for (int taps = 1; taps <= puzzle.board.wrap; ++taps) {
            fresh->tap({puzzle.board.prefix + "1"});
            EXPECT_EQ(fresh->frames(puzzle.board.prefix, 1).front(), taps % puzzle.board.wrap + 1);
        }
    }
}

TEST_P(EveryPuzzle, StaysShutWithoutEachFlagOfItsGate) {
    const Case& puzzle = GetParam();
    // These rows give up for good when tried without their flag, so setting it later must not make
    // them solvable.
    const std::map<std::string, std::string> goDead{
        {"puzzle", "disarm advert"}, {"puzzle11", "disarm"}, {"puzzle21", "disarm"}, {"puzzle41", "disarm"}};
    const bool goesDead = goDead.contains(puzzle.className);
    for (const std::string& flag : puzzle.gate) {
        SCOPED_TRACE(flag);
        const auto bench = puzzle.create(flag);
        bench->solve();
        EXPECT_EQ(bench->effects(), goesDead ? goDead.at(puzzle.className) : "");
        bench->set(flag);
        // Expecting nothing even after a disarm relies on effects() giving only what happened
        // since its last call.
        EXPECT_EQ(bench->effects(), "") << "the gate alone solves nothing";
        bench->solve();
        EXPECT_EQ(bench->effects().empty(), goesDead);
    }
}

TEST_P(EveryPuzzle, IsSolvedFromWhateverStateStrayTapsLeaveItIn) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        // Board and taps share the seed, so the seed in a failure message is enough to replay it.
        const auto bench = GetParam().create({}, seed);
        Random random(seed);
        for (int taps = 0; taps < 25; ++taps) {
            const std::vector<TapArea> areas = bench->stage.tapAreas();
            if (!areas.empty()) {
                bench->press(
                    boundsOf(
                        areas.at(static_cast<std::size_t>(random.next() * static_cast<double>(areas.size()))).outline)
                        .centre());
                bench->lift();
            }
            bench->wait(130ms);
        }
        bench->solve();
        bench->wait(1s);
        // The gate's flags plus exactly one more: the puzzle was solved and set nothing else.
        EXPECT_EQ(bench->level.flags.size(), GetParam().gate.size() + 1) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryPuzzle, testing::ValuesIn(allCases()), testing::PrintToStringParamName());

} // namespace
} // namespace kelvaro
