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
    // SDL reports the first finger on the screen as a mouse, and further fingers as nothing that is heard here.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
    case SDL_MOUSEMOTION:
        if (pressedWith_.value_or(event.motion.which) == event.motion.which) {
            pendingMove_ = window_.toStage(event.motion.x, event.motion.y);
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

void EventLoop::handleButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (button.state == SDL_PRESSED && !pressedWith_) {
        pressedWith_ = button.which;
        deliverMove();
        stage_.press(window_.toStage(button.x, button.y));
    } else if (button.state == SDL_RELEASED && pressedWith_ == button.which) {
        pressedWith_.reset();
        deliverMove();
        stage_.release(window_.toStage(button.x, button.y));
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
