// Interpreter, which has a player carry out scripts in the language of docs/playtest.md.

#pragma once

#include "playtest/player.h"

#include <filesystem>
#include <iosfwd>
#include <span>

namespace kelvaro {
class Renderer;
}

namespace kelvaro::playtest {

struct ShotSize {
    int width = 1280;
    int height = 720;
};

/// Has a player carry out scripts in the language of docs/playtest.md.
class Interpreter {
public:
    Interpreter(Player& player, std::ostream& output, ShotSize shotSize = {});
    ~Interpreter();

    /// Stops at the first command that fails, with a `Failure` that gives its line number and the reason. `play` finds
    /// its scripts in `folder`.
    void run(std::istream& script, const Action& afterEachCommand = {},
             const std::filesystem::path& folder = std::filesystem::current_path());
    /// The same for a script file; `play` finds other scripts beside it.
    void run(const std::filesystem::path& script, const Action& afterEachCommand = {});

private:
    using Words = std::span<const std::string>;

    void execute(const std::string& verb, Words arguments, const std::filesystem::path& folder,
                 const Action& afterEachCommand);
    /// Another script's commands, as if they stood here.
    void play(const std::filesystem::path& script, const Action& afterEachCommand);
    void select(int item);
    void shoot(const std::string& file);
    void expect(const std::string& key, Words value) const;

    Player& player_;
    std::ostream& output_;
    ShotSize shotSize_;
    std::unique_ptr<Renderer> renderer_;         ///< Made at the first shot, since most scripts take none.
    std::vector<std::filesystem::path> playing_; ///< The scripts being played within one another.
};

} // namespace kelvaro::playtest
