// Bench, a puzzle on a stage of its own, in a level that only takes notes.

#pragma once

#include "display/stage.h"
#include "scene/puzzle_host.h"
#include "support/solvers/solvers.h"

namespace kelvaro {

/// One puzzle on a stage of its own, in a level that only takes notes.
class Bench final : public Finger, private PuzzleHost {
public:
    Bench(const std::string& className, const std::string& svg, const std::vector<std::string>& flags,
          std::uint64_t seed = 1);

    void press(Point at) override;
    void move(Point to) override;
    void release(Point at) override;
    void wait(std::chrono::milliseconds span) override;
    [[nodiscard]] std::optional<Point> pointOn(const Clip& clip) const override;

    [[nodiscard]] Clip operator[](std::string_view path) const { return board.child(path); }
    [[nodiscard]] Point centreOf(std::string_view path) const { return board.child(path).bounds().centre(); }
    [[nodiscard]] std::vector<int> frames(std::string_view prefix, std::size_t count) const;
    [[nodiscard]] bool armed() const;
    void tap(std::initializer_list<std::string_view> paths);
    /// Presses the first, and moves over the others.
    void stroke(std::initializer_list<std::string_view> paths);
    void lift() { release(stage.pointer()); }
    void set(const std::string& flag);
    void solve() { kelvaro::solve(board, level, *this); }

    /// Waits for all that is pending, then tells what the puzzle did, in order: "disarm", "advert", "video", "layout",
    /// a flag's name, "hook()", ">view", "clip:frame", "clip:shown", and "+ms" since the last pointer event.
    [[nodiscard]] std::string effects();

    LevelState level;
    std::vector<std::string> expectedViews;
    int presses = 0;
    Stage stage;
    Clip board;

private:
    LevelState& state() override;
    [[nodiscard]] Clip clip(std::string_view path) const override;
    void gotoView(std::string_view label) override { note('>' + std::string(label)); }
    void expectView(std::string_view label) override { expectedViews.emplace_back(label); }
    void callHook(std::string_view name) override { note(std::string(name) + "()"); }
    void wireUseHotspot(const Clip& hotspot) override;
    void interAdFun() override { note("advert"); }
    void videoAdFun() override { note("video"); }
    Random& random() override { return random_; }
    [[nodiscard]] const Gestures& gestures() const override { return gestures_; }

    [[nodiscard]] Clip standIn(std::string_view path) const;
    void touched();
    void note(std::string effect);
    /// Notes what has changed without a call to the level.
    void look() const;

    struct Notes {
        std::vector<std::pair<Time, std::string>> effects;
        LevelState level;
        bool armed = false;
        std::string clipAskedFor;
    };

    Random random_;
    Gestures gestures_; ///< Those of the puzzle's level.
    Time lastTouch_{0};
    mutable Notes notes_;
};

} // namespace kelvaro
