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
    /// A mouse, by its `which`, or a finger of a touch device.
    struct Pointer {
        SDL_TouchID device = SDL_MOUSE_TOUCHID;
        SDL_FingerID id = 0;
        bool operator==(const Pointer&) const = default;
    };

    [[nodiscard]] Time now() const;
    [[nodiscard]] int millisecondsToSleep() const;
    void handle(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void press(Pointer pointer, Point at);
    void release(Pointer pointer, Point at);
    /// Only the pointer that is down moves what it holds. With none down, a mouse also moves, and a finger doesn't.
    void move(Pointer pointer, Point to, bool hovers);
    void setActive(bool active);
    void deliverMove();

    Game& game_;
    Stage& stage_;
    Window& window_;
    std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
    std::optional<Pointer> pressedWith_; ///< The mouse, or the first finger, that is down.
    std::optional<Point> pendingMove_;
    Time nextMove_{0};
    bool closed_ = false;
};

} // namespace kelvaro
