// The explorer, which plays a level by trying what is in reach, leaning towards what it tried least.

#include "playtest/explorer.h"

#include "playtest/reach.h"
#include "support/solvers/solvers.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::playtest {

using namespace std::chrono_literals;

namespace {

/// Steps without a new flag that count as a dead end.
constexpr int patience = 30'000;
// Measured on the stage's clock by `checkNotStuck`, which fails once nothing but the options
// button has been tappable for longer than this.
constexpr auto longestAnimation = 15s;
// Three of the eight entries are zero, so about three steps in eight are followed at once by the
// next, while whatever the tap started may still be moving.
constexpr std::array pauses{0ms, 0ms, 0ms, 5ms, 40ms, 120ms, 350ms, 700ms};

// `choices` and `fidget` both pass these over, because a tap that ends the scene on any page but
// the escape page makes `escape` fail.
bool leavesTheLevel(const Clip& clip) {
    const std::string name = clip.name();
    return name == "menuBtn" || name == "levelSelectBtn" || name == "yes_btn";
}

// Climbs the parents until it meets the ancestor or runs out of clips. A clip is within itself,
// but an absent clip is within nothing.
bool isWithin(const Clip& clip, const Clip& ancestor) {
    return clip.exists() && (clip == ancestor || isWithin(clip.parent(), ancestor));
}

class PlayersFinger final : public Finger {
public:
    explicit PlayersFinger(Player& player) : player_(player) {}

    void press(Point at) override { player_.press(at); }
    void move(Point to) override { player_.move(to); }
    void release(Point at) override { player_.release(at); }
    void wait(std::chrono::milliseconds span) override { player_.wait(span); }
    [[nodiscard]] std::optional<Point> pointOn(const Clip& clip) const override {
        // The reach is worked out anew on each call, since the finger's own presses and moves may
        // have changed what covers the clip.
        return Reach(player_.stage()).pointOn(clip);
    }

private:
    Player& player_;
};

} // namespace

void Explorer::escape() {
    std::size_t reached = 0;
    for (int idleSteps = 0; playing(); ++idleSteps) {
        // Compared with the most flags seen so far, so a count that falls from 5 to 4 and climbs
        // back to 5 is no progress and leaves the idle steps running.
        if (progress() > reached) {
            reached = progress();
            idleSteps = 0;
            // A new flag may give an old clip a new effect, so all clips start level again. The
            // item tries are kept.
            taps_.clear();
        }
        if (idleSteps > patience) {
            throw Failure("dead end");
        }
        // The checks read the scene, which the loop's condition has just found to exist. After
        // `step` it may be gone.
        checkStrip();
        checkTimers();
        step();
        player_.wait(pauses.at(below(pauses.size())));
    }
    if (player_.game().status().page != "escapepage") {
        throw Failure("left the level without escaping");
    }
}

void Explorer::step() {
    // Has to come before any tap, as it also sets `inReach_`, on which `keyOf` builds. The list
    // must outlive `tap`, which gets a reference into it.
    const std::vector<Choice> open = choices();
    checkNotStuck(open);
    if (open.empty() || chance(0.04)) {
        fidget();
    } else {
        tap(choose(open));
    }
}

// The chances are taken in turn, each from what the ones before left over: 5% back key, 4.75% a
// loss of focus, 18.05% a bare move, and the remaining 72.2% a tap, unless it would leave the
// level.
void Explorer::fidget() {
    const Point anywhere = pointIn(stageRect);
    if (chance(0.05)) {
        player_.backKey();
    } else if (chance(0.05)) {
        player_.setFocus(false);
        player_.setFocus(true);
    } else if (chance(0.2)) {
        player_.move(anywhere);
    } else if (!leavesTheLevel(player_.stage().hit(anywhere))) {
        player_.tap(anywhere);
    }
}

/// One point is tried on each clip, so that a partly covered one is a choice only some of the time.
std::vector<Explorer::Choice> Explorer::choices() {
    const Reach reach(player_.stage());
    std::vector<Choice> choices;
    inReach_ = 0;
    for (const Clip& clip : reach.clips()) {
        // Counted whether or not the random point below hits, so that the keys stay the same from
        // step to step while the same clips are in reach.
        inReach_ += clip.wired() && !inStrip(clip) ? 1 : 0;
        const Point at = pointIn(reach.box(clip));
        if (clip.wired() && reach.hit(at) == clip && !leavesTheLevel(clip)) {
            choices.push_back({clip, at});
        }
    }
    return choices;
}

const Explorer::Choice& Explorer::choose(const std::vector<Choice>& choices) {
    // Each waits a random time, the longer the more it has been tried, and the first to come is taken.
    std::vector<double> delays;
    for (const Choice& choice : choices) {
        const bool alwaysThere = inStrip(choice.clip) || choice.clip.name() == "options";
        // The 1 keeps an untried clip from a delay of zero, with which it would always win. A clip
        // tapped three times draws from 0 to 4 and an untried one from 0 to 1, so the untried one
        // wins seven times in eight.
        const double tries = 1 + taps_[keyOf(choice.clip)];
        delays.push_back(random_.next() * tries * (alwaysThere ? 10 : 1));
    }
    return choices.at(std::ranges::min_element(delays) - delays.begin());
}

void Explorer::tap(const Choice& choice) {
    const Clip& clip = choice.clip;
    // The key, the kind and the progress are all read before the tap, which may change the view or
    // end the scene.
    const std::string key = keyOf(clip);
    const bool pickUp = isPickUp(clip);
    const std::size_t before = progress();
    ++taps_[key];
    player_.tap(choice.at);
    // `progress` reads the scene, so `playing` must be asked first.
    if (!playing() || progress() > before) {
        return;
    }
    if (pickUp) {
        throw Failure(key + " offered what was already taken");
    }
    // `inReach_` is not counted again after the tap, so the keys differ only if the view or the
    // clip's path has changed. The clip then no longer stands for what was tapped, and nothing
    // more is tried on it.
    if (inLevel(clip) && !inStrip(clip) && keyOf(clip) == key) {
        if (chance(0.5)) {
            PlayersFinger finger(player_);
            solve(puzzleAround(clip), scene().state(), finger);
        }
        tryItemsOn(clip);
    }
}

/// Only those that have been tried least on it, and only while it stays in reach.
void Explorer::tryItemsOn(const Clip& clip) {
    // The puzzle's solution may just have ended the level, and `keyOf` needs a scene.
    if (!playing()) {
        return;
    }
    const std::string key = keyOf(clip);
    const std::size_t before = progress();
    // Returns a reference into the map, so it serves both as the sort key and as the count to
    // raise. A pair not met before starts at 0.
    const auto tries = [&](Item item) -> int& { return itemTries_[{key, item}]; };
    std::vector<Item> items = scene().strip().items();
    std::ranges::stable_sort(items, {}, tries);
    // `below(5)` gives 0 to 4, so at most the four least tried items get their turn, and sometimes
    // none.
    items.resize(std::min<std::size_t>(items.size(), below(5)));
    for (const Item item : items) {
        // Counted even if the item can't be selected, so that others come before it next time.
        ++tries(item);
        const bool tried = player_.select(item) && player_.tapIfReachable(clip);
        if (!tried || !playing() || progress() > before) {
            return;
        }
    }
}

// Invariants

void Explorer::checkStrip() const {
    const Strip& strip = scene().strip();
    // Slots count from 1, so without a gap the last item's slot equals the number of items. Three
    // items in slots 1, 2 and 4 fail, as 4 is not 3.
    if (const std::vector<Item> items = strip.items();
        !items.empty() && strip.slotOf(items.back()) != std::ssize(items)) {
        throw Failure("the strip has a gap");
    }
}

void Explorer::checkTimers() const {
    // The options button is out of reach while its panel pauses the timer, and once the level is scored.
    const int timers = player_.game().status().levelTimers;
    if (timers > 1 || (timers == 0 && player_.canTap("options"))) {
        throw Failure(std::to_string(timers) + " level timers run");
    }
}

void Explorer::checkNotStuck(const std::vector<Choice>& choices) {
    const Time now = player_.stage().now();
    // The options button alone is no way forward, but a strip icon counts. Since `choices` tries
    // one random point on each clip, a single step may miss a partly covered one, which the long
    // limit absorbs.
    if (std::ranges::any_of(choices, [](const Choice& choice) { return choice.clip.name() != "options"; })) {
        lastChoice_ = now;
    }
    if (now - lastChoice_ > longestAnimation) {
        throw Failure("nothing can be tapped");
    }
}

// Looking

bool Explorer::inLevel(const Clip& clip) const {
    return isWithin(clip, scene().level());
}

bool Explorer::inStrip(const Clip& clip) const {
    return isWithin(clip, scene().clip(scene().rules().strip.strip)) || clip.name().ends_with("_inv");
}

bool Explorer::isPickUp(const Clip& clip) const {
    const std::string name = clip.name();
    // The name up to its first digit must equal the prefix, not merely begin with it: "sObj2" is
    // compared as "sObj". A name without digits is compared whole.
    return name.substr(0, name.find_first_of("0123456789")) == scene().rules().family.pickUpPrefix;
}

Point Explorer::pointIn(const Rect& box) {
    // Rounded down to whole coordinates, so a box from 10 to 20 gives 10 to 19 and never its right
    // or bottom edge.
    return {std::floor(std::lerp(box.left, box.right, random_.next())),
            std::floor(std::lerp(box.top, box.bottom, random_.next()))};
}

} // namespace kelvaro::playtest
