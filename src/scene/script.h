// The pieces that rules are made of: mentions, conditions, phrases, scripts and frame tables.

#pragma once

#include "display/clip.h"
#include "scene/cast.h"
#include "scene/gestures.h"

namespace kelvaro {

class Scene;

/// A name that a rule uses, noted as the rule is written, so that a level can be checked against its drawing
/// without being played.
struct Mention {
    enum class Kind {
        View,       ///< A label of the level's frames.
        Child,      ///< A clip by its dotted path, from wherever the rule runs.
        PickUp,     ///< The pick-up clip of the item whose id is `number`.
        Given,      ///< The item whose id is `number` goes into the strip without one.
        UseHotspot, ///< A use hotspot by its `number` in the family's numbering, or by its whole name.
        Icon,       ///< The icon of the item whose id is `number`.
        Hook,
        FlagSet,
        FlagRead,
        Taken, ///< The taken flag of the item whose id is `number`, read.
        OrderSetWritten,
        OrderSetRead,
        StoredWritten, ///< A number that a puzzle stores or a level keeps.
        StoredRead,
    };

    Kind kind;
    std::string name{};
    int number = 0;

    bool operator==(const Mention&) const = default;
};

using Mentions = std::vector<Mention>;

/// A test on the level's state. A flag is one, and `&&`, `||` and `!` make more.
class Condition {
public:
    /// Always holds.
    Condition() = default;
    Condition(Flag flag); // NOLINT(google-explicit-constructor): rules read best without the wrapping.
    explicit Condition(std::function<bool(const Scene&)> test, Mentions mentions = {})
        : test_(std::move(test)), mentions_(std::move(mentions)) {}

    [[nodiscard]] bool holds(const Scene& scene) const { return !test_ || test_(scene); }
    [[nodiscard]] const Mentions& mentions() const { return mentions_; }

private:
    std::function<bool(const Scene&)> test_;
    Mentions mentions_;
};

[[nodiscard]] Condition operator&&(const Condition& first, const Condition& second);
[[nodiscard]] Condition operator||(const Condition& first, const Condition& second);
[[nodiscard]] Condition operator!(const Condition& condition);

/// One action of a rule, done to the clip whose rule it is: a scripted clip, or the level itself. It knows the names
/// that it uses; one written as a bare lambda uses none that can be checked.
class Phrase {
public:
    using Body = std::function<void(Scene&, const Clip&)>;

    Phrase() = default;
    template <typename Callable>
    requires std::is_invocable_v<const Callable&, Scene&, const Clip&>
    Phrase(Callable body) // NOLINT(google-explicit-constructor): a lambda is a phrase.
        : body_(std::move(body)) {}
    Phrase(Body body, Mentions mentions) : body_(std::move(body)), mentions_(std::move(mentions)) {}

    void operator()(Scene& scene, const Clip& clip) const { body_(scene, clip); }
    [[nodiscard]] const Mentions& mentions() const { return mentions_; }

private:
    Body body_;
    Mentions mentions_;
};

using Script = std::vector<Phrase>;

/// All the names that these use.
[[nodiscard]] Mentions mentionsOf(const Script& script);
void addMentions(Mentions& to, const Mentions& from);

/// Has a tap in that way on the clip call the handler.
void wire(const Clip& clip, Gesture gesture, Action handler);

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
