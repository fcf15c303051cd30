#pragma once

#include "display/clip.h"
#include "display/random.h"

namespace kelvaro {

/// The shell's pages, by their labels. The first and the last have none in the drawing.
namespace pages {
inline constexpr std::string_view splash = "splash";
inline constexpr std::string_view title = "playPage";
inline constexpr std::string_view levelSelect = "levelpage";
inline constexpr std::string_view game = "addlevel";
inline constexpr std::string_view levelComplete = "escapepage";
inline constexpr std::string_view finalResults = "results";
} // namespace pages

/// All that a level sees of the shell. The timer and the score are those of the level being played.
class LevelHost {
public:
    virtual ~LevelHost() = default;

    /// Starts counting the level's seconds. However often it is asked, one timer runs.
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;
    /// Stops the timer and works out the score.
    virtual void scoreFunc() = 0;
    /// Saves the progress.
    virtual void incFunc() = 0;
    [[nodiscard]] virtual int timeCount() const = 0;
    [[nodiscard]] virtual int gameScore() const = 0;
    /// Leaves for one of the `pages`. The level goes with the game page.
    virtual void gotoPage(std::string_view label) = 0;

    /// Ask for an interstitial and a video advert.
    virtual void interAdFun() = 0;
    virtual void videoAdFun() = 0;

    /// The options button, and the cover that a level lays over it.
    [[nodiscard]] virtual Clip options() const = 0;
    [[nodiscard]] virtual Clip ophide() const = 0;

    virtual Random& random() = 0;
};

/// A built-in level: its drawing, and the rules to run on it.
struct LevelClass {
    std::string drawing;
    std::function<std::unique_ptr<Behaviour>(const Clip&, LevelHost&)> create;
};

/// Runs a downloaded level's script on its drawing. It calls `fail` with the reason if the script goes wrong.
using ScriptRunner = std::function<std::unique_ptr<Behaviour>(const Clip&, LevelHost&, const std::string& script,
                                                              std::function<void(const std::string&)> fail)>;

/// By class name, "level1" to "level10".
using LevelRegistry = std::map<std::string, LevelClass, std::less<>>;

} // namespace kelvaro
