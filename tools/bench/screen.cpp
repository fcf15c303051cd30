// The benchmark's screen: frames painted as the window paints them, and the waits for sharp pictures timed.

#include "screen.h"

#include <algorithm>
#include <utility>

namespace kelvaro::bench {

namespace {

constexpr Rect pixels{0, 0, 1920, 1080};

// The source lies with its origin on the target's, so `part` means the same pixels in both.
void paint(cairo_surface_t* target, cairo_surface_t* source, const Rect& part) {
    const Cairo context(cairo_create(target));
    cairo_set_source_surface(context.get(), source, 0, 0);
    addRectangle(context.get(), part);
    cairo_fill(context.get());
}

} // namespace

Screen::Screen(const Stage& stage)
    : stage_(stage), renderer_(static_cast<int>(pixels.width()), static_cast<int>(pixels.height()), [this] {
          // The lock pairs with the one in `awaitNews`: news can't slip in between its look at the
          // flag and its going to sleep. The renderer is declared last in the class, so the mutex
          // and the condition exist before it and outlive it.
          const std::lock_guard lock(mutex_);
          news_ = true;
          arrived_.notify_one();
      }) {}

Renderer::Frame Screen::draw() {
    const Renderer::Frame frame = renderer_.draw(stage_);
    if (!frame.changed.empty()) {
        ++presented_;
    }
    return frame;
}

Screen::Latency Screen::awaitSharp(Clock::time_point since) {
    std::optional<Milliseconds> complete;
    // Draws before the first wait, as the frame may be sharp already. Without news it draws again
    // after five seconds, and it goes on until a frame is sharp.
    for (;; awaitNews(Clock::now() + std::chrono::seconds(5))) {
        const Renderer::Frame frame = draw();
        if (frame.complete && !complete) {
            complete = Clock::now() - since;
        }
        if (frame.sharp) {
            return {complete.value_or(Clock::now() - since), Clock::now() - since};
        }
    }
}

void Screen::idleUntil(Clock::time_point end) {
    while (awaitNews(end)) {
        draw();
    }
}

// True if there was news before `end`, which is then used up. News found once `end` has passed
// stays set for the next wait.
bool Screen::awaitNews(Clock::time_point end) {
    std::unique_lock lock(mutex_);
    arrived_.wait_until(lock, end, [this] { return news_; });
    return Clock::now() < end && std::exchange(news_, false);
}

Milliseconds Screen::timeFromNothing(const DrawList& view) {
    const double scale = pixels.width() / stageRect.width();
    Milliseconds total{};
    for (const DrawItem& item : view) {
        if (item.picture && !item.halo) {
            const Matrix toDevice = Matrix::scaling(scale, scale) * item.matrix;
            // Cut to the screen, so a picture that reaches beyond it costs only its visible part.
            // Worked out before the clock starts.
            const Rect shown = toDevice(measure(*item.picture)).roundedOut().intersection(pixels);
            const auto start = Clock::now();
            (void)rasterise(*item.picture, toDevice, shown);
            total += Clock::now() - start;
        }
    }
    return total;
}

Milliseconds Screen::timeOfFullBlend() {
    const Surface target = makeSurface(pixels, CAIRO_FORMAT_RGB24);
    const Surface veil = makeSurface(pixels);
    const Cairo context(cairo_create(veil.get()));
    cairo_set_source_rgba(context.get(), 0.2, 0.4, 0.6, 0.5);
    cairo_paint(context.get());
    std::vector<Milliseconds> times;
    for (int run = 0; run < 51; ++run) {
        const auto start = Clock::now();
        paint(target.get(), veil.get(), pixels);
        times.emplace_back(Clock::now() - start);
    }
    std::ranges::sort(times);
    // The median, the 26th of 51, which a few slow runs don't shift.
    return times[times.size() / 2];
}

} // namespace kelvaro::bench
