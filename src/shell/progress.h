// Progress, the levels' times and scores and the open level buttons, in memory and in the store.

#pragma once

#include "platform/services.h"

#include <array>

namespace kelvaro {

inline constexpr int lastBuiltInLevel = 10;
inline constexpr int lastPlayableLevel = 21;
/// It has a button and nothing behind it.
inline constexpr int lastLevel = 22;

/// Each level's seconds and score and the count of open level buttons, in memory and in the store.
class Progress {
public:
    explicit Progress(Store& store);

    [[nodiscard]] int selectCnt() const { return selectCnt_; }
    [[nodiscard]] int timeCount(int level) const { return timeCount_.at(level); }
    [[nodiscard]] int gameScore(int level) const { return gameScore_.at(level); }
    [[nodiscard]] std::int64_t overallTime() const;
    [[nodiscard]] std::int64_t overallScore() const;

    /// One more second.
    void timerFunc(int level);
    void scoreFunc(int level);
    /// Saves, with `level` finished. What was stored first for a level stays, and comes back into memory.
    void incFunc(int level);
    /// Reads again what is stored.
    void final_refresh() { load(lastPlayableLevel); }

private:
    using ByLevel = std::array<int, lastLevel + 1>;

    void load(int upToLevel);
    /// The stored value, or `otherwise` if there is none from 1 to `largest`.
    [[nodiscard]] int stored(const std::string& key, int largest, int otherwise) const;

    Store& store_;
    int selectCnt_;
    ByLevel timeCount_{};
    ByLevel gameScore_{};
};

/// As on the final results page: "01:15", "100:00".
[[nodiscard]] std::string minutesAndSeconds(std::int64_t seconds);

} // namespace kelvaro
