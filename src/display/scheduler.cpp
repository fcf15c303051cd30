// The timers of the stage, due in order and cancelled with their owner.

#include "display/scheduler.h"

#include <algorithm>

namespace kelvaro {

// Keeps timers in a map sorted by due time and then by id, so the first entry is the next to run.
// The caller takes one action at a time and runs it itself.
std::optional<Time> Scheduler::nextDue() const {
    return timers_.empty() ? std::nullopt : std::optional(timers_.begin()->first.first);
}

TimerId Scheduler::start(const void* owner, Time delay, bool repeats, Action action) {
    // A repeating timer waits at least 1000 microseconds; with a period of zero it would stay due
    // and takeDue() would never run out.
    delay = std::max(delay, repeats ? Time{1000} : Time{0});
    timers_.emplace(std::pair(now_ + delay, ++lastId_), Timer{owner, repeats ? std::optional(delay) : std::nullopt,
                                                              std::make_shared<const Action>(std::move(action))});
    return lastId_;
}

void Scheduler::cancel(TimerId id) {
    std::erase_if(timers_, [&](const auto& entry) { return entry.first.second == id; });
}

void Scheduler::cancelAllOf(const void* owner) {
    std::erase_if(timers_, [&](const auto& entry) { return entry.second.owner == owner; });
}

std::shared_ptr<const Action> Scheduler::takeDue(Time limit) {
    if (nextDue().value_or(Time::max()) > limit) {
        now_ = std::max(now_, limit);
        return nullptr;
    }
    auto entry = timers_.extract(timers_.begin());
    now_ = entry.key().first;
    auto action = entry.mapped().action;
    if (const auto period = entry.mapped().period) {
        // Goes back under the same id before its action runs, so the action can cancel its own
        // timer.
        entry.key().first += *period;
        timers_.insert(std::move(entry));
    }
    return action;
}

} // namespace kelvaro
