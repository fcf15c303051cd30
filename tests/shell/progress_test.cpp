// Tests of progress: the first escape kept, scores from stored seconds, and two games on one folder.

#include "platform/files/file_store.h"
#include "scratch_folder.h"
#include "shell/progress.h"

#include <gtest/gtest.h>

#include <map>

namespace kelvaro {
namespace {

using Values = std::map<std::string, std::int64_t, std::less<>>;

// Keeps live values apart from those last saved, so a test can tell what would survive a restart.
// The transparent comparison of Values allows lookups by string view.
struct MemoryStore : Store {
    explicit MemoryStore(Values initial = {}) : values(std::move(initial)) {}
    [[nodiscard]] std::optional<std::int64_t> get(std::string_view key) const override {
        return values.contains(key) ? std::optional(values.find(key)->second) : std::nullopt;
    }
    void set(std::string_view key, std::int64_t value) override { values[std::string(key)] = value; }
    // The copy is taken after the change has run, so it includes everything that the change sets.
    // A set made outside a save reaches flushed only with the next save.
    void save(const std::function<void()>& change) override {
        change();
        flushed = values;
    }

    Values values;
    Values flushed;
};

void spend(Progress& progress, int level, int seconds) {
    for (int second = 0; second < seconds; ++second) {
        progress.timerFunc(level);
    }
}

void escape(Progress& progress, int level, int seconds) {
    spend(progress, level, seconds);
    progress.scoreFunc(level);
    progress.incFunc(level);
}

TEST(Progress, TheFirstEscapeStaysForGood) {
    MemoryStore store;
    Progress first(store);
    escape(first, 3, 37);
    escape(first, 2, 0);
    // The score is 5000000 divided by the seconds, rounded down: 37 give 135135. Level 2 took no
    // seconds and leaves no entry at all.
    const Values saved{{"selectCnt", 21}, {"gameScore3", 135135}, {"timeCount3", 37}};
    EXPECT_EQ(store.flushed, saved);

    Progress second(store);
    escape(second, 3, 60);
    EXPECT_EQ(second.gameScore(3), 135135);
    EXPECT_EQ(second.timeCount(3), 37);
    EXPECT_EQ(store.flushed, saved);
}

TEST(Progress, ALevelThatWasOnlyLookedAtIsNotStored) {
    MemoryStore store;
    Progress progress(store);
    spend(progress, 8, 2);
    escape(progress, 1, 100);
    EXPECT_FALSE(store.flushed.contains("timeCount8"));
    // The 2 seconds from before still count in memory: 2 + 598 = 600, which scores 8333. With
    // level 1 that makes 700 seconds and 50000 + 8333 points.
    escape(progress, 8, 598);
    EXPECT_EQ(store.flushed.at("gameScore8"), 8333);
    EXPECT_EQ(progress.overallTime(), 700);
    EXPECT_EQ(progress.overallScore(), 58333);
}

TEST(Progress, LaterLevelsScoreFromTheStoredSeconds) {
    MemoryStore store({{"gameScore8", 41666}, {"timeCount8", 120}, {"gameScore6", 41666}, {"timeCount6", 120}});
    Progress progress(store);
    for (const int level : {6, 8}) {
        spend(progress, level, 80);
        progress.scoreFunc(level);
        // Both levels begin with 120 stored seconds and spend 80 more. Level 6 scores all 200,
        // giving 25000, while level 8 scores the stored 120, giving 41666.
        EXPECT_EQ(progress.gameScore(level), level == 8 ? 41666 : 25000);
    }
}

TEST(Progress, OnlyLevel21OpensTheLastButton) {
    MemoryStore store;
    Progress progress(store);
    escape(progress, 20, 1);
    EXPECT_EQ(progress.selectCnt(), 21);
    escape(progress, 21, 1);
    EXPECT_EQ(Progress(store).selectCnt(), 22);
}

TEST(Progress, AValueOutOfRangeCountsAsAbsent) {
    // The shifted value does not fit in 32 bits. Only the 9 seconds of level 2 are usable, and
    // level 1 must score as if it had never been played.
    MemoryStore store({{"selectCnt", 23}, {"gameScore1", -5}, {"timeCount1", 1LL << 40}, {"timeCount2", 9}});
    Progress progress(store);
    EXPECT_EQ(progress.selectCnt(), 21);
    EXPECT_EQ(progress.overallTime(), 9);
    escape(progress, 1, 100);
    EXPECT_EQ(store.flushed.at("gameScore1"), 50000);
    EXPECT_EQ(store.flushed.at("timeCount1"), 100);
}

TEST(Progress, TwoGamesOnOneFolderKeepEachOthersEscapes) {
    const ScratchFolder folder;
    const Log quiet = [](const std::string& line) { ADD_FAILURE() << line; };
    FileStore storeA(folder.path, quiet);
    FileStore storeB(folder.path, quiet);
    Progress a(storeA);
    Progress b(storeB);
    escape(b, 4, 100);
    escape(a, 1, 50);
    // Game a was opened before b escaped from level 4. Its own 25 seconds would score 200000, so
    // it has to notice b's stored 50000 and keep that.
    escape(a, 4, 25);
    EXPECT_EQ(a.gameScore(4), 50000) << "the first escape, which the other game made";
    EXPECT_EQ(a.timeCount(4), 100);
    escape(b, 21, 1);
    // Game b has opened the last button meanwhile. Saving another level from a must pick up the 22
    // and not write its older 21 over it.
    escape(a, 2, 1);
    EXPECT_EQ(a.selectCnt(), 22);

    FileStore store(folder.path, quiet);
    const Progress restarted(store);
    EXPECT_EQ(restarted.gameScore(1), 100000);
    EXPECT_EQ(restarted.gameScore(4), 50000);
    EXPECT_EQ(restarted.gameScore(21), 5000000);
    EXPECT_EQ(restarted.selectCnt(), 22);
}

TEST(Progress, TheTotalTimeReadsAsMinutesAndSeconds) {
    EXPECT_EQ(minutesAndSeconds(0), "00:00");
    // Minutes are not folded into hours: 1666 * 60 + 40 = 100000.
    EXPECT_EQ(minutesAndSeconds(100000), "1666:40");
}

} // namespace
} // namespace kelvaro
