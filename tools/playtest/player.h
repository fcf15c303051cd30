// Player, the real game on a virtual clock in the hands of someone who can do only what a finger can.

#pragma once

#include "app/game.h"
#include "scene/scene.h"

namespace kelvaro::playtest {

/// Something that could not be done, or that was not as expected.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game on a virtual clock, in the hands of someone who can do only what a finger can.
/// Every action throws `Failure` if it can't be done, or if a rule meanwhile names something that its drawing lacks.
class Player {
public:
    struct Setup {
        std::filesystem::path assets;
        std::optional<std::filesystem::path> data{};
        std::optional<std::filesystem::path> settings{};
        std::uint64_t seed = 0;
    };

    explicit Player(const Setup& setup);

    // Single actions. No time passes but in `wait`.

    void press(Point at);
    void move(Point to);
    void release(Point at);
    void tap(Point at);
    void wait(std::chrono::milliseconds span);
    void backKey();
    void setFocus(bool focused);

    // Errands, made of those

    void tap(std::string_view name) { tap(pointOn(name)); }
    bool tapIfReachable(const Clip& clip);
    /// Ends on the game page with the level started, or with the loading indicator up if its download failed.
    void start(int level);
    /// Turns the strip's pages until the item shows and taps it. False if its icon can't be got at.
    [[nodiscard]] bool select(Item item);

    // Looking. A name is an instance name or the tail of a dotted path.

    /// Where a finger hits that clip.
    [[nodiscard]] Point pointOn(std::string_view name) const;
    [[nodiscard]] bool canTap(std::string_view name) const { return !pointsOn(name).empty(); }
    /// Covered or not.
    [[nodiscard]] Point centreOf(std::string_view name) const;

    [[nodiscard]] const Game& game() const { return game_; }
    [[nodiscard]] const Stage& stage() const { return stage_; }
    /// Null unless a built-in level is on the game page.
    [[nodiscard]] const Scene* scene() const { return dynamic_cast<const Scene*>(game_.level().behaviour()); }
    [[nodiscard]] int loopsPlaying() const { return sound_.loops; }
    [[nodiscard]] const std::vector<std::string>& linksOpened() const { return links_.opened; }
    /// The single actions so far, as a script that repeats them.
    [[nodiscard]] const std::string& transcript() const { return transcript_; }

private:
    struct CountedSound : Sound {
        void playLoop() override { ++loops; }
        void stopAll() override { loops = 0; }
        int loops = 0;
    };
    struct NotedLinks : Links {
        void open(const std::string& address) override { opened.push_back(address); }
        std::vector<std::string> opened;
    };

    void act(const std::string& command, const Action& action);
    void chooseLevel(int level);
    /// By path.
    [[nodiscard]] std::map<std::string, Point> pointsOn(std::string_view name) const;
    [[nodiscard]] std::vector<Clip> shownClips(std::string_view name) const;

    CountedSound sound_;
    NotedLinks links_;
    std::vector<std::string> mistakes_;
    std::string transcript_;
    Game game_;
    Stage& stage_;
};

} // namespace kelvaro::playtest
