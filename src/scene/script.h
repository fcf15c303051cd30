#pragma once

#include "platform/display/clip.h"
#include "scene/cast.h"

namespace kelvaro {

class Scene;

/// One action of a rule, done to the clip whose rule it is: a scripted clip, or the level itself.
using Phrase = std::function<void(Scene&, const Clip&)>;
using Script = std::vector<Phrase>;

/// A test on the level's state. A flag is one, and `&&`, `||` and `!` make more.
class Condition {
public:
    /// Always holds.
    Condition() = default;
    Condition(Flag flag); // NOLINT(google-explicit-constructor): rules read best without the wrapping.
    explicit Condition(std::function<bool(const Scene&)> test) : test_(std::move(test)) {}

    [[nodiscard]] bool holds(const Scene& scene) const { return !test_ || test_(scene); }

private:
    std::function<bool(const Scene&)> test_;
};

[[nodiscard]] Condition operator&&(const Condition& first, const Condition& second);
[[nodiscard]] Condition operator||(const Condition& first, const Condition& second);
[[nodiscard]] Condition operator!(const Condition& condition);

/// The frames that one row of a frame table is for.
struct Frames {
    int first;
    int last;

    Frames(int only) : Frames(only, only) {} // NOLINT(google-explicit-constructor)
    Frames(int from, int to) : first(from), last(to) {}
};

struct FrameScript {
    Frames frames;
    Script script;
};

/// A scripted clip's class: what it does on entering each frame.
using FrameTable = std::vector<FrameScript>;

} // namespace kelvaro
