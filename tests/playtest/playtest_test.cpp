// Tests of the playtest language: failures with their line, scripts within scripts, targets, transcripts.

#include "playtest/explorer.h"
#include "playtest/reports.h"
#include "playtest/walkthroughs.h"
#include "scratch_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kelvaro::playtest {
namespace {

using testing::HasSubstr;

/// What the script prints, and then why it failed if it did.
std::string play(const std::string& script, const Player::Setup& setup = {gameAssets}) {
    // Each call has a new player, so nothing carries over from one script to the next except
    // through a data folder named in the setup.
    Player player(setup);
    std::istringstream input(script);
    std::ostringstream output;
    try {
        Interpreter(player, output).run(input);
    } catch (const Failure& failure) {
        // The reason follows whatever was printed before it, so an empty result means that the
        // script succeeded and printed nothing. Exceptions of other types go on to the test.
        output << failure.what();
    }
    return output.str();
}

TEST(Playtest, AFailedCommandGivesItsLineAndTheReason) {
    const std::pair<std::string, std::string> cases[]{
        {"# A comment\n\njump zoom3", "line 3: unknown command"},
        {"wait -5", "line 1: bad number -5"},
        {"expect page \"a # b\" # A comment", R"(page is "splash", not "a # b")"},
        {"expect page splash", "not JSON"},
        {"expect colour 1", "no colour"},
        {"start 22", "level 22 is not open"},
        {"start 1\ntap sObj2", "sObj2 is absent or hidden"},
        {"start 1\ntap it1", "it1 is absent or hidden"},
        {"start 1\ntap options\ntap hit1", "line 3: hit1 is covered"},
        {"start 1\nselect 1", "item 1 can't be tapped"},
        {"start 1\nkey back\ntap yes_btn\nexpect page \"exited\"\nwait 1", "line 5: the game has exited"},
    };
    for (const auto& [script, failure] : cases) {
        EXPECT_THAT(play(script), HasSubstr(failure)) << script;
    }
}

TEST(Playtest, AScriptMayBeginWithAnother) {
    // The process number keeps test processes that run at the same time out of each other's
    // folders.
    const std::filesystem::path folder = testing::TempDir() + "kelvaro-play-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& name, const std::string& script) {
        std::ofstream(folder / name) << script;
        return folder / name;
    };
    const auto played = [&](const std::filesystem::path& script) -> std::string {
        Player player({gameAssets});
        std::ostringstream output;
        try {
            // Run from a path instead of a stream, as the scripts name each other by bare file
            // names that are found beside them.
            Interpreter(player, output).run(script);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "";
    };
    write("opening.txt", "start 1\ntap hit1\n");
    write("broken.txt", "start 1\n\ntap sObj2\n");
    EXPECT_EQ(played(write("later.txt", "play opening.txt\nexpect view \"zoom1\"\n")), "");
    EXPECT_THAT(played(write("fails.txt", "# First\nplay broken.txt\n")),
                HasSubstr("line 2: in broken.txt, line 3: sObj2 is absent"));
    EXPECT_THAT(played(write("loop.txt", "play loop.txt\n")), HasSubstr("loop.txt is already being played"));
    std::filesystem::remove_all(folder);
}

TEST(Playtest, TargetsAreWhatAnswersATapNow) {
    const Json targets = Json::parse(play("start 1\ntargets"));
    // Asserted, not just expected, because the second target is read next.
    ASSERT_EQ(targets.size(), 2) << "the options button and the gate, not " << targets;
    const Json& gate = targets[1];
    // The point is tapped in a new game, so it has to mean the same place from one run to the
    // next.
    EXPECT_EQ(play("start 1\ntap " + gate["x"].dump() + ' ' + gate["y"].dump() + "\nexpect view \"zoom1\""), "");
}

TEST(Playtest, TheTranscriptSaysWhereTheErrandsTapped) {
    const Json transcript = Json::parse(play("start 1\ntap hit1\ntranscript"));
    std::string replay;
    for (const std::string action : transcript) {
        // Neither `start` nor a clip's name may appear: the transcript holds only points and
        // waits.
        EXPECT_THAT(action, testing::MatchesRegex("(tap [0-9.]+ [0-9.]+|wait [0-9]+)"));
        replay += action + '\n';
    }
    // No `start 1` is put in front, so the recorded taps themselves must lead from the first page
    // into the level.
    EXPECT_EQ(play(replay + "expect view \"zoom1\""), "");
}

TEST(Playtest, ATranscriptRepeatsTheRun) {
    Player player({gameAssets});
    player.start(1);
    Explorer(player, 1).escape();
    // Only `state` prints anything in the replay, so the whole output parses as JSON. The new
    // player has the same setup as the first, and the explorer's random choices are already fixed
    // in the transcript.
    EXPECT_EQ(Json::parse(play(player.transcript() + "state")), stateOf(player));
}

TEST(Settings, AMistakeInThemIsReportedInOneLineOfPlainText) {
    const ScratchFolder folder;
    // An unknown key that would set the terminal's title, start a line of its own and clear the screen.
    const auto file =
        folder.write("settings.toml", "[links]\n\"\\u001b]0;owned\\u0007\\nkelvaro: forged \\u009b2J\" = 'x'\n");
    try {
        Player({gameAssets, std::nullopt, file});
        // Reached only if the constructor accepts the file.
        ADD_FAILURE() << "the settings were taken";
    } catch (const std::runtime_error& refusal) {
        const std::string reason = refusal.what();
        EXPECT_THAT(reason, HasSubstr("settings.toml:2: unknown setting"));
        EXPECT_THAT(reason, HasSubstr("owned"));
        // Taken as unsigned, because the bytes of a non-ASCII character could be negative as plain
        // `char` and would pass for control characters.
        EXPECT_TRUE(std::ranges::none_of(reason, [](unsigned char c) { return c < ' ' || c == 0x7F; })) << reason;
        // Needs a check of its own: in UTF-8 this control character is the bytes C2 9B, both above
        // 0x7F, which the test above lets through.
        EXPECT_THAT(reason, testing::Not(HasSubstr("\u009b")));
    }
}

TEST(Progress, TheEscapeFromLevel1IsKeptForTheNextRun) {
    const Player::Setup setup{gameAssets, testing::TempDir() + "kelvaro-progress-" + std::to_string(getpid())};
    // Still alive when the second player starts, so the progress must have been written by then,
    // not when this player is destroyed.
    Player first(setup);
    walkThrough(1, first);
    const Json escaped = stateOf(first);
    const Json restarted = Json::parse(play("start 1\nstate", setup));
    std::filesystem::remove_all(*setup.data);

    // Rules out that the scores below agree merely because both are zero.
    EXPECT_GT(escaped["score"], 0);
    EXPECT_EQ(restarted["score"], escaped["score"]);
    EXPECT_EQ(restarted["seconds"], escaped["seconds"]);
}

} // namespace
} // namespace kelvaro::playtest
