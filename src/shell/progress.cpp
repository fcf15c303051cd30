// Each level's seconds and score, kept in the store on the first escape, and the totals of the final page.

#include "shell/progress.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace kelvaro {

namespace {

/// For an escape in one second; it is divided by the seconds taken.
constexpr int bestScore = 5'000'000;
constexpr int longestTime = std::numeric_limits<std::int32_t>::max();

std::string timeKey(int level) {
    return "timeCount" + std::to_string(level);
}

std::string scoreKey(int level) {
    return "gameScore" + std::to_string(level);
}

std::string twoDigits(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

Progress::Progress(Store& store) : store_(store), selectCnt_(stored("selectCnt", lastLevel, lastPlayableLevel)) {
    load(lastLevel);
}

std::int64_t Progress::overallTime() const {
    return std::accumulate(timeCount_.begin(), timeCount_.begin() + lastLevel, std::int64_t{0});
}

std::int64_t Progress::overallScore() const {
    return std::accumulate(gameScore_.begin(), gameScore_.begin() + lastLevel, std::int64_t{0});
}

void Progress::timerFunc(int level) {
    timeCount_.at(level) = std::min(timeCount(level), longestTime - 1) + 1;
}

void Progress::scoreFunc(int level) {
    // These levels save first, so that a second escape is scored from the seconds of the first.
    if (level >= 7 && level <= 20) {
        incFunc(level);
    }
    gameScore_.at(level) = timeCount(level) > 0 ? bestScore / timeCount(level) : 0;
}

void Progress::incFunc(int level) {
    // What another game on the same store has saved meanwhile is read in first, so the rule that the first value
    // stored stays also merges the two games' progress.
    store_.save([&] {
        if (selectCnt_ < lastLevel) {
            selectCnt_ = std::max({selectCnt_, stored("selectCnt", lastLevel, selectCnt_), level + 1});
            store_.set("selectCnt", selectCnt_);
        }
        const auto keepFirst = [&](const std::string& key, int largest, int& value) {
            if (value > 0) {
                value = stored(key, largest, value);
                store_.set(key, value);
            }
        };
        for (int n = 1; n <= lastPlayableLevel; ++n) {
            keepFirst(scoreKey(n), bestScore, gameScore_.at(n));
            // The seconds of a level that was only looked at would stand for its first escape for good.
            if (gameScore(n) > 0) {
                keepFirst(timeKey(n), longestTime, timeCount_.at(n));
            }
        }
    });
}

void Progress::load(int upToLevel) {
    for (int n = 1; n <= upToLevel; ++n) {
        gameScore_.at(n) = stored(scoreKey(n), bestScore, gameScore(n));
        timeCount_.at(n) = stored(timeKey(n), longestTime, timeCount(n));
    }
}

int Progress::stored(const std::string& key, int largest, int otherwise) const {
    const std::int64_t value = store_.get(key).value_or(0);
    return value >= 1 && value <= largest ? static_cast<int>(value) : otherwise;
}

std::string minutesAndSeconds(std::int64_t seconds) {
    return twoDigits(seconds / 60) + ':' + twoDigits(seconds % 60);
}

} // namespace kelvaro
