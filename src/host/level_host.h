// LevelHost, all that a level sees of the shell: its timer, score, saving, pages, adverts and options button.

#pragma once

#include "display/clip.h"
#include "display/random.h"

#include <string_view>

namespace kelvaro {

/// All that a level sees of the shell. The timer and the score are those of the level being played.
class LevelHost {
public:
    virtual ~LevelHost();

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

} // namespace kelvaro
