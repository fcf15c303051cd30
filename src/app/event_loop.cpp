// The SDL event loop: taps and keys into the stage, the clock brought up to date, sleep until something is due.

#include "app/event_loop.h"

#include <algorithm>
#include <utility>

namespace kelvaro {

namespace {

/// Rubbing counts moves, and should take as long with a gaming mouse as with a finger.
constexpr Time movePeriod{1'000'000 / 60};

} // namespace

void EventLoop::run() {
    while (!closed_ && !game_.exited()) {
        window_.show(stage_);
        SDL_Event event;
        bool any = SDL_WaitEventTimeout(&event, millisecondsToSleep()) != 0;
        stage_.advanceTo(now());
        for (; any && !game_.exited(); any = SDL_PollEvent(&event) != 0) {
            handle(event);
        }
        if (stage_.now() >= nextMove_) {
            deliverMove();
        }
        game_.poll();
    }
}

Time EventLoop::now() const {
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now() - launch_);
}

int EventLoop::millisecondsToSleep() const {
    const Time wake = std::min({stage_.nextTimer().value_or(Time::max()), pendingMove_ ? nextMove_ : Time::max(),
                                stage_.tweening() ? stage_.now() + window_.refreshPeriod() : Time::max()});
    const Time sleep = std::clamp<Time>(wake - now(), Time{0}, std::chrono::hours(1));
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(sleep).count());
}

void EventLoop::handle(const SDL_Event& event) {
    // SDL also reports the first finger on a touch screen as a mouse, and a mouse as a finger if asked to. Each is
    // heard here as what it is, and only once.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            const Pointer mouse{.id = event.button.which};
            const Point at = window_.toStage(event.button.x, event.button.y);
            event.button.state == SDL_PRESSED ? press(mouse, at) : release(mouse, at);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            move({.id = event.motion.which}, window_.toStage(event.motion.x, event.motion.y), true);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
            handleFinger(event.tfinger);
        }
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            game_.backKey();
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            setActive(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                   event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            window_.expose();
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
    case SDL_QUIT: closed_ = true; break;
    default: break;
    }
}

void EventLoop::handleFinger(const SDL_TouchFingerEvent& finger) {
    const Pointer pointer{finger.touchId, finger.fingerId};
    // SDL gives the place from 0 to 1 across the window each way.
    const Point at{finger.x * stageRect.width(), finger.y * stageRect.height()};
    switch (finger.type) {
    case SDL_FINGERDOWN: press(pointer, at); break;
    case SDL_FINGERUP: release(pointer, at); break;
    default: move(pointer, at, false); break;
    }
}

void EventLoop::press(Pointer pointer, Point at) {
    if (!pressedWith_) {
        pressedWith_ = pointer;
        deliverMove();
        stage_.press(at);
    }
}

void EventLoop::release(Pointer pointer, Point at) {
    if (pressedWith_ == pointer) {
        pressedWith_.reset();
        deliverMove();
        stage_.release(at);
    }
}

void EventLoop::move(Pointer pointer, Point to, bool hovers) {
    if (pressedWith_ ? *pressedWith_ == pointer : hovers) {
        pendingMove_ = to;
    }
}

void EventLoop::setActive(bool active) {
    if (!active) {
        pressedWith_.reset();
    }
    game_.setActive(active);
}

void EventLoop::deliverMove() {
    if (const auto to = std::exchange(pendingMove_, std::nullopt)) {
        nextMove_ = std::max(nextMove_, stage_.now() - movePeriod / 2) + movePeriod;
        nextMove_ = std::min(nextMove_, stage_.now() + movePeriod);
        stage_.move(*to);
    }
}

} // namespace kelvaro
