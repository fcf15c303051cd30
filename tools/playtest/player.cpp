// The player's taps, drags and waits, its errands such as selecting an item, and what it looks for by name.

#include "playtest/player.h"

#include "playtest/reach.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <thread>
#include <utility>

namespace kelvaro::playtest {

using namespace std::chrono_literals;

namespace {

// `start` compares this with the stage's clock itself, not with the time since it was called.
constexpr auto longestSplash = 10s;
constexpr auto pagerSlide = 1s;
/// From the game page to the level's creation, and again from there to its start routine.
constexpr auto startStep = 10ms;

/// With every digit, so that a transcript hits the very same point.
std::string commandAt(const std::string& verb, Point at) {
    // JSON writes the shortest decimal that reads back as the same double, where `std::to_string`
    // would stop at six places.
    return verb + ' ' + nlohmann::json(at.x).dump() + ' ' + nlohmann::json(at.y).dump();
}

// The dots in front make a match begin at a whole name: `door.key` fits `room.door.key` but not
// `room.trapdoor.key`. Comparing the clip's own name first avoids building most paths.
bool goesBy(const Clip& clip, std::string_view name) {
    return name.ends_with(clip.name()) && ('.' + clip.path()).ends_with('.' + std::string(name));
}

// A hidden clip ends the search of its branch, since its children can't be seen either.
void collectShown(const Clip& clip, std::string_view name, std::vector<Clip>& found) {
    if (!clip.visible()) {
        return;
    }
    if (goesBy(clip, name)) {
        found.push_back(clip);
    }
    for (const Clip& child : clip.children()) {
        collectShown(child, name, found);
    }
}

Failure ambiguous(std::string_view name, const std::string& one, const std::string& other) {
    return Failure(std::string(name) + " may be " + one + " or " + other);
}

Failure notShown(std::string_view name) {
    return Failure(std::string(name) + " is absent or hidden");
}

} // namespace

// The game is given `sound_` and `links_`, so they must stay declared before `game_`: members are
// built in that order and destroyed in reverse. The log goes to standard error, apart from the
// answers that commands print.
Player::Player(const Setup& setup)
    : game_({.assets = setup.assets,
             .data = setup.data,
             .settings = setup.settings,
             .seed = setup.seed,
             .sound = sound_,
             .links = links_,
             .log = [](const std::string& line) { std::cerr << line << '\n'; }}),
      stage_(game_.stage()) {
    // Mistakes are only gathered here; `act` throws once the action is over, not from inside the
    // stage's callback.
    stage_.onMistake([this](const std::string& mistake) { mistakes_.push_back(mistake); });
}

// Single actions

void Player::press(Point at) {
    act(commandAt("press", at), [&] { stage_.press(at); });
}

void Player::move(Point to) {
    act(commandAt("move", to), [&] { stage_.move(to); });
}

void Player::release(Point at) {
    act(commandAt("release", at), [&] { stage_.release(at); });
}

void Player::tap(Point at) {
    // Both halves share one `act`, so they make one line of the transcript.
    act(commandAt("tap", at), [&] {
        stage_.press(at);
        stage_.release(at);
    });
}

void Player::wait(std::chrono::milliseconds span) {
    act("wait " + std::to_string(span.count()), [&] {
        game_.poll();
        stage_.advanceTo(stage_.now() + span);
    });
}

void Player::backKey() {
    act("key back", [&] { game_.backKey(); });
}

void Player::setFocus(bool focused) {
    act(focused ? "focus on" : "focus off", [&] { game_.setActive(focused); });
}

// Every single action passes through here. The command is noted before it runs, so the transcript
// also holds one that fails; after the game has exited, nothing is noted or done.
void Player::act(const std::string& command, const Action& action) {
    if (game_.exited()) {
        throw Failure("the game has exited");
    }
    transcript_ += command + '\n';
    action();
    if (!mistakes_.empty()) {
        // Empties the list while taking the first mistake, so that the next action doesn't report
        // it again.
        throw Failure(std::exchange(mistakes_, {}).front());
    }
}

// Errands

void Player::start(int level) {
    while (game_.status().page == "splash" && stage_.now() < longestSplash) {
        wait(100ms);
    }
    if (game_.status().page != "levelpage") {
        tap("play_btn");
    }
    chooseLevel(level);
    wait(startStep);
    while (game_.downloading()) {
        // A download runs in real time, so this sleeps for real while the virtual clock stands
        // still. It polls the game directly, which adds no waits to the transcript.
        std::this_thread::sleep_for(2ms);
        game_.poll();
    }
    wait(startStep);
    if (!game_.level().exists() && shownClips("loader_mc").empty()) {
        throw Failure("level " + std::to_string(level) + " did not start");
    }
}

void Player::chooseLevel(int level) {
    const std::string button = "levl" + std::to_string(level);
    // Turns pages until the button can be tapped. `centreOf` throws if the button isn't shown at
    // all, so the `front()` below has a clip. A button that is on the stage but not wired belongs
    // to a closed level, and turning on wouldn't help.
    while (!canTap(button)) {
        const Point centre = centreOf(button);
        if (stageRect.contains(centre) && !shownClips(button).front().wired()) {
            throw Failure("level " + std::to_string(level) + " is not open");
        }
        tap(centre.x < stageRect.centre().x ? "nextlevel" : "prevlevel");
        wait(pagerSlide);
    }
    tap(button);
}

bool Player::select(Item item) {
    // Slots count from 1, and 0 means that the item isn't in the strip. Subtracting 1 before the
    // division keeps the last slot of a page on that page.
    const int slot = scene() ? scene()->strip().slotOf(item) : 0;
    if (slot == 0) {
        return false;
    }
    const Strip& strip = scene()->strip();
    const int page = (slot - 1) / slotsPerPage;
    // The number of turns is fixed beforehand, so the loop ends even if a tap turns no page. A
    // false return partway leaves the strip on the page it had reached.
    for (int turns = std::abs(page - strip.page()); turns > 0; --turns) {
        if (!tapIfReachable(scene()->clip(strip.page() < page ? "next_inv" : "prev_inv"))) {
            return false;
        }
    }
    return tapIfReachable(strip.icon(item));
}

bool Player::tapIfReachable(const Clip& clip) {
    // Looks afresh at each call, since an earlier tap may have moved or covered the clip.
    const auto point = Reach(stage_).pointOn(clip);
    if (point) {
        tap(*point);
    }
    return point.has_value();
}

// Looking

Point Player::pointOn(std::string_view name) const {
    const auto points = pointsOn(name);
    // The map is sorted by path, so the message names the first and last candidates in that order.
    if (points.size() > 1) {
        throw ambiguous(name, points.begin()->first, points.rbegin()->first);
    }
    if (points.empty()) {
        throw shownClips(name).empty() ? notShown(name)
                                       : Failure(std::string(name) + " is covered, off the stage or takes no taps");
    }
    return points.begin()->second;
}

Point Player::centreOf(std::string_view name) const {
    std::vector<Clip> clips = shownClips(name);
    if (clips.empty()) {
        throw notShown(name);
    }
    // Of several clips shown under the name, the one that can be tapped wins, if there is just
    // one.
    if (const auto points = pointsOn(name); points.size() == 1) {
        std::erase_if(clips, [&](const Clip& clip) { return !points.contains(clip.path()); });
    }
    if (clips.size() > 1) {
        throw ambiguous(name, clips.front().path(), clips.back().path());
    }
    const Rect bounds = clips.front().bounds();
    // A clip without an extent has no centre, so its own origin stands in, converted to the stage.
    return bounds.empty() ? clips.front().toStage()(Point{}) : bounds.centre();
}

std::map<std::string, Point> Player::pointsOn(std::string_view name) const {
    const Reach reach(stage_);
    std::map<std::string, Point> points;
    for (const Clip& clip : reach.clips()) {
        if (const auto point = goesBy(clip, name) ? reach.pointOn(clip) : std::nullopt) {
            points.emplace(clip.path(), *point);
        }
    }
    return points;
}

std::vector<Clip> Player::shownClips(std::string_view name) const {
    std::vector<Clip> found;
    collectShown(stage_.root(), name, found);
    return found;
}

} // namespace kelvaro::playtest
