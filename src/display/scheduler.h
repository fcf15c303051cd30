// Time, actions and the scheduler that runs timers in the order they fall due.

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kelvaro {

/// A span of time, or a moment counted from the launch.
using Time = std::chrono::microseconds;
using Action = std::function<void()>;

/// 0 is never a running timer.
using TimerId = std::uint64_t;

inline constexpr Time frameTime{1'000'000 / 30};

/// Timers in the order they fall due; those due together, in the order they were started.
class Scheduler {
public:
    [[nodiscard]] Time now() const { return now_; }
    [[nodiscard]] std::optional<Time> nextDue() const;
    [[nodiscard]] std::size_t size() const { return timers_.size(); }

    TimerId start(const void* owner, Time delay, bool repeats, Action action);
    void cancel(TimerId id);
    void cancelAllOf(const void* owner);

    /// Moves the clock to the next timer that is due by `limit` and hands over its action. With none left the
    /// clock moves to `limit`. A repeating timer counts on from when it was due, so it does not drift.
    std::shared_ptr<const Action> takeDue(Time limit);

private:
    struct Timer {
        const void* owner;
        std::optional<Time> period;
        std::shared_ptr<const Action> action;
    };

    Time now_{0};
    TimerId lastId_ = 0;
    std::map<std::pair<Time, TimerId>, Timer> timers_;
};

} // namespace kelvaro
