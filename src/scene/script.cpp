// Conditions combined, taps wired with a gesture, and the names that scripts mention.

#include "scene/script.h"

#include "scene/scene.h"

namespace kelvaro {

namespace {

// Builds conditions that carry their test and the names it mentions together, so combining them
// keeps both in step. Every operator goes through the Condition constructor, and mentionsOf
// gathers a script's names without running it.
Mentions both(const Condition& first, const Condition& second) {
    Mentions mentions = first.mentions();
    addMentions(mentions, second.mentions());
    return mentions;
}

} // namespace

Condition::Condition(Flag flag)
    : test_([flag](const Scene& scene) { return scene.isSet(flag); }), mentions_{
                                                                           {Mention::Kind::FlagRead, flag.name()}} {}

Condition operator&&(const Condition& first, const Condition& second) {
    // Copies both operands, so the result may outlive them. The second is tested only if the first
    // holds, but the names of both are kept.
    return Condition([=](const Scene& scene) { return first.holds(scene) && second.holds(scene); },
                     both(first, second));
}

Condition operator||(const Condition& first, const Condition& second) {
    // Either holds unless both fail, so the mentions come from the && above.
    return !(!first && !second);
}

Condition operator!(const Condition& condition) {
    return Condition([=](const Scene& scene) { return !condition.holds(scene); }, condition.mentions());
}

void wire(const Clip& clip, Gesture gesture, Action handler) {
    if (gesture == Gesture::Press) {
        clip.onPress(std::move(handler));
    } else {
        clip.onClick(std::move(handler));
    }
}

void addMentions(Mentions& to, const Mentions& from) {
    // Repeats are kept. The two lists must be distinct, as a vector cannot insert a range of
    // itself.
    to.insert(to.end(), from.begin(), from.end());
}

Mentions mentionsOf(const Script& script) {
    Mentions mentions;
    for (const Phrase& phrase : script) {
        addMentions(mentions, phrase.mentions());
    }
    return mentions;
}

} // namespace kelvaro
