// Explorer, a player that escapes any level knowing only what can be tapped and each puzzle's answer.

#pragma once

#include "playtest/player.h"

namespace kelvaro::playtest {

/// Plays any level knowing only what can be tapped now and each puzzle's answer. It leans towards what it has tried
/// least, tries its items on whatever ignores a bare tap, and seldom waits for an animation to end.
class Explorer {
public:
    Explorer(Player& player, std::uint64_t seed) : player_(player), random_(seed), lastChoice_(player.stage().now()) {}

    /// Plays on to the level-complete page. Throws `Failure` at a dead end or a broken invariant.
    void escape();

private:
    struct Choice {
        Clip clip;
        Point at;
    };

    void step();
    void fidget();
    [[nodiscard]] std::vector<Choice> choices();
    [[nodiscard]] const Choice& choose(const std::vector<Choice>& choices);
    void tap(const Choice& choice);
    void tryItemsOn(const Clip& clip);

    void checkStrip() const;
    void checkTimers() const;
    void checkNotStuck(const std::vector<Choice>& choices);

    [[nodiscard]] const Scene& scene() const { return *player_.scene(); }
    [[nodiscard]] bool playing() const { return player_.scene() != nullptr; }
    [[nodiscard]] std::size_t progress() const { return scene().state().flags.size(); }
    [[nodiscard]] bool inLevel(const Clip& clip) const;
    [[nodiscard]] bool inStrip(const Clip& clip) const;
    [[nodiscard]] bool isPickUp(const Clip& clip) const;
    [[nodiscard]] std::string keyOf(const Clip& clip) const {
        return scene().view() + ' ' + std::to_string(inReach_) + ' ' + clip.path();
    }
    [[nodiscard]] bool chance(double probability) { return random_.next() < probability; }
    [[nodiscard]] int below(int limit) { return static_cast<int>(random_.next() * limit); }
    [[nodiscard]] Point pointIn(const Rect& box);

    Player& player_;
    Random random_;
    /// How much else is in reach, beside the strip: one clip seen from a close look and from a whole view counts as
    /// two, as a back button does under a camera that has glided close and one that has come to rest. A book's
    /// pages, each with its own corner, stay one place.
    int inReach_ = 0;
    std::map<std::string, int> taps_; ///< Since the last progress.
    std::map<std::pair<std::string, Item>, int> itemTries_;
    Time lastChoice_; ///< When there last was something to tap.
};

} // namespace kelvaro::playtest
