// The bench: one puzzle of a level on a stage of its own, with a finger to play it.

#include "puzzles/bench.h"

#include "levels/levels.h"
#include "platform/drawing/svg_drawings.h"
#include "puzzles/boards.h"
#include "puzzles/puzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace kelvaro {

using namespace std::chrono_literals;

namespace {

// Mounts one puzzle as the clip `place3` of a drawn level and keeps timed notes of what it does.
// Pointer events go to the stage and then through touched(), which stamps the time and calls
// look(); wait() calls look() after each step of the clock. look() finds changes by comparing the
// level and the armed state with the copies in notes_, while note() records calls made on the
// host. effects() waits, then drains the notes into one string, so a second call tells only what
// came later.
class PuzzlesOnly final : public Behaviour {
public:
    PuzzlesOnly(PuzzleHost& host, PuzzleFinder find) : host_(host), find_(std::move(find)) {}
    BehaviourFactory findClass(std::string_view className) override { return find_(className, host_); }

private:
    PuzzleHost& host_;
    PuzzleFinder find_;
};

/// The level whose puzzle it is.
const LevelContent& levelOf(const std::string& className) {
    // The class must have a row in one of the levels, as the result of the search is dereferenced
    // straight away.
    const auto& levels = builtInContent();
    return *std::ranges::find_if(levels, [&](const LevelContent& level) {
        return std::ranges::count(level.puzzles, className, &PuzzleRow::className) > 0;
    });
}

bool anyWired(const Clip& clip) {
    return clip.wired() || std::ranges::any_of(clip.children(), anyWired);
}

} // namespace

Bench::Bench(const std::string& className, const std::string& svg, const std::vector<std::string>& flags,
             std::uint64_t seed)
    : random_(seed), gestures_(levelOf(className).family.gestures) {
    stage.onMistake([](const std::string& mistake) { ADD_FAILURE() << mistake; });
    // The flags go in before the level's clip is added, so the puzzle finds them in place from its
    // first moment.
    for (const std::string& flag : flags) {
        set(flag);
    }
    // PuzzleHost is a private base, so the conversion must happen inside a member;
    // std::make_unique could not do it from a Bench.
    PuzzleHost& host = *this;
    const DrawingPtr drawing =
        SvgDrawings(KELVARO_SOURCE_DIR "/assets").parse(className, boards::level(className, svg));
    board = stage.root()
                .addChild("level", drawing,
                          [&](const Clip&) {
                              return std::make_unique<PuzzlesOnly>(host, findAmong(levelOf(className).puzzles));
                          })
                .child("place3");
}

void Bench::press(Point at) {
    ++presses;
    stage.press(at);
    touched();
}

void Bench::move(Point to) {
    stage.move(to);
    touched();
}

void Bench::release(Point at) {
    stage.release(at);
    touched();
}

void Bench::wait(std::chrono::milliseconds span) {
    const Time end = stage.now() + span;
    do {
        // Stops at each timer on the way, so that a change is noted at the time of the timer that
        // made it and not at the end of the span. A span of zero still gets one look.
        stage.advanceTo(std::min(end, stage.nextTimer().value_or(end)));
        look();
    } while (stage.now() < end);
}

std::optional<Point> Bench::pointOn(const Clip& clip) const {
    const Point centre = clip.bounds().centre();
    // The centre counts only if a hit there lands on this very clip, so a covered clip gives
    // nullopt.
    return clip.exists() && stage.hit(centre) == clip ? std::optional(centre) : std::nullopt;
}

std::vector<int> Bench::frames(std::string_view prefix, std::size_t count) const {
    std::vector<int> frames(count);
    std::ranges::generate(frames, [&, number = 0]() mutable { return board.child(prefix, ++number).frame(); });
    return frames;
}

bool Bench::armed() const {
    return anyWired(board);
}

void Bench::tap(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        press(centreOf(path));
        lift();
    }
}

void Bench::stroke(std::initializer_list<std::string_view> paths) {
    // Needs at least one path, and leaves the finger down; the caller lifts it.
    press(centreOf(*paths.begin()));
    std::for_each(paths.begin() + 1, paths.end(), [&](std::string_view path) { move(centreOf(path)); });
}

void Bench::set(const std::string& flag) {
    level.flags.insert(flag);
    // The flag also goes into the noted copy, or look() would report it as the puzzle's own doing.
    notes_.level.flags.insert(flag);
}

std::string Bench::effects() {
    wait(2s);
    std::string told;
    Time last = lastTouch_;
    for (const auto& [time, effect] : std::exchange(notes_.effects, {})) {
        // A time is told only where it changes, and counts from the last touch, not from the
        // effect before. Two notes at the touch and two 300 ms later give "a b +300 c d".
        if (std::exchange(last, time) != time) {
            told += " +" + std::to_string((time - lastTouch_) / 1ms);
        }
        told += ' ' + effect;
    }
    return told.erase(0, 1);
}

LevelState& Bench::state() {
    // Notes earlier changes before the caller gets a reference through which it can make more.
    look();
    return level;
}

Clip Bench::clip(std::string_view path) const {
    look();
    // The caller has yet to act on the clip, so only its path is kept; the next look() reads the
    // frame.
    notes_.clipAskedFor = path;
    return standIn(path);
}

Clip Bench::standIn(std::string_view path) const {
    return path == board.name() ? board : stage.root().child("level.opened");
}

void Bench::wireUseHotspot(const Clip& hotspot) {
    hotspot.onPress([this] { board.gotoFrame(2); });
}

void Bench::touched() {
    lastTouch_ = stage.now();
    look();
}

void Bench::note(std::string effect) {
    // Flags set before this call are noted first, which keeps the effects in order.
    look();
    notes_.effects.emplace_back(stage.now(), std::move(effect));
}

void Bench::look() const {
    const auto add = [this](const std::string& effect) { notes_.effects.emplace_back(stage.now(), effect); };
    if (const std::string path = std::exchange(notes_.clipAskedFor, {}); !path.empty()) {
        const Clip clip = standIn(path);
        add(path + ':' + (clip.frame() == 1 && clip.visible() ? "shown" : std::to_string(clip.frame())));
    }
    if (!level.numbers.empty() && notes_.level.numbers.empty()) {
        add("layout");
    }
    for (const std::string& flag : level.flags) {
        if (!notes_.level.flags.contains(flag)) {
            add(flag);
        }
    }
    notes_.level = level;
    const bool wasArmed = std::exchange(notes_.armed, armed());
    // A board that was removed is not reported as disarmed.
    if (wasArmed && !notes_.armed && board.exists()) {
        add("disarm");
    } else if (!wasArmed && notes_.armed) { // It was only a pause.
        std::erase_if(notes_.effects, [](const auto& effect) { return effect.second == "disarm"; });
    }
}

} // namespace kelvaro
