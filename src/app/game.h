// The whole game behind one class, for the window, the playtest tool and the tests alike.

#pragma once

#include "display/stage.h"
#include "platform/services.h"

#include <filesystem>

namespace kelvaro {

/// The whole game but its window and its loudspeaker: what `kelvaro`, `playtest` and the tests all run.
class Game {
public:
    struct Setup {
        std::filesystem::path assets;
        std::optional<std::filesystem::path> data;     ///< Without it the progress starts empty and is thrown away.
        std::optional<std::filesystem::path> settings; ///< Without it every setting is unset.
        std::uint64_t seed = 0;
        Sound& sound;
        Links& links;
        Log log;
        /// Called on a worker thread when `poll` has something to do.
        std::function<void()> wake{};
    };

    /// What can be told about the shell from outside.
    struct Status {
        std::string page; ///< Its label; the splash and the final results page are "splash" and "results".
        int level = 0;    ///< The one chosen last, and its count and score.
        int seconds = 0;
        int score = 0;
        int levelTimers = 0; ///< Running now.
        int interstitials = 0;
        int videos = 0;
    };

    /// Throws `std::runtime_error`, with one line for the player, if the settings or the assets are unusable.
    explicit Game(const Setup& setup);
    ~Game();

    /// The pointer and the time go in here, and the picture comes out.
    [[nodiscard]] Stage& stage();
    void backKey();
    void setActive(bool active);
    /// Hands over what a worker has finished.
    void poll();

    [[nodiscard]] bool downloading() const;
    [[nodiscard]] bool exited() const;
    [[nodiscard]] Status status() const;
    /// The level on the game page, if there is one.
    [[nodiscard]] Clip level() const;

private:
    struct Members;
    std::unique_ptr<Members> members_;
};

/// Text from outside, made fit for one line on a terminal: what would start another line or steer the terminal
/// is a space, and it is cut at 500 bytes.
[[nodiscard]] std::string oneLine(std::string text);

} // namespace kelvaro
