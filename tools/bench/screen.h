// Screen, the renderer at 1920 x 1080 driven as the window drives it, with its latencies measured.

#pragma once

#include "platform/render/renderer.h"

namespace kelvaro::bench {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The game's renderer at 1920 x 1080, driven as the window drives it.
class Screen {
public:
    struct Latency {
        Milliseconds complete;
        Milliseconds sharp;
    };

    explicit Screen(const Stage& stage);

    /// Draws once. The canvas stands for the window's own pixels, which the game paints on.
    Renderer::Frame draw();
    /// Draws whenever a worker has news, until the frame is sharp.
    Latency awaitSharp(Clock::time_point since);
    /// The same, until that moment.
    void idleUntil(Clock::time_point end);
    [[nodiscard]] int framesPresented() const { return presented_; }
    /// Until the workers have nothing left to draw, ahead either.
    void settle() { renderer_.finishAhead(stage_); }

    /// librsvg alone, on one thread, drawing what is in sight of these pictures with nothing cached.
    [[nodiscard]] static Milliseconds timeFromNothing(const DrawList& view);
    [[nodiscard]] static Milliseconds timeOfFullBlend();

private:
    bool awaitNews(Clock::time_point end);

    const Stage& stage_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    bool news_ = false;
    int presented_ = 0;
    Renderer renderer_;
};

} // namespace kelvaro::bench
