#pragma once

#include "platform/display/clip.h"
#include "platform/random.h"

namespace kelvaro {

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
    /// Leaves for a page of the shell, such as "escapepage". The level goes with the game page.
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

/// By class name, "level1" to "level10".
using LevelRegistry = std::map<std::string, LevelClass, std::less<>>;

} // namespace kelvaro
