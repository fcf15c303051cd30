// The loop that drives the game in a window from SDL's events and the real clock.

#pragma once

#include "app/game.h"
#include "platform/sdl/window.h"

namespace kelvaro {

/// Feeds the window's events and the real clock to the game, and sleeps whenever nothing is due.
class EventLoop {
public:
    EventLoop(Game& game, Window& window) : game_(game), stage_(game.stage()), window_(window) {}

    /// Until the player leaves or the window is closed.
    void run();

private:
    [[nodiscard]] Time now() const;
    [[nodiscard]] int millisecondsToSleep() const;
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& button);
    void setActive(bool active);
    void deliverMove();

    Game& game_;
    Stage& stage_;
    Window& window_;
    std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
    std::optional<Uint32> pressedWith_; ///< The mouse, or the first finger, that is down.
    std::optional<Point> pendingMove_;
    Time nextMove_{0};
    bool closed_ = false;
};

} // namespace kelvaro
