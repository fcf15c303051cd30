// A crew of threads that draws one surface in bands, with the caller's thread among them.

#include "platform/render/bands.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

// Counting starts at 1 because the caller's thread is the first member: a size of 4 on eight cores
// starts three threads. Should the number of cores be unknown, reported as 0, none start and the
// caller does all the work.
BandCrew::BandCrew(int size) {
    for (int i = 1; i < std::min<int>(size, static_cast<int>(std::thread::hardware_concurrency())); ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) {
            std::unique_lock lock(mutex_);
            // The wait gives false once a stop is requested and no band is untaken, which ends the
            // thread. The destructor of threads_ asks for that and joins; being declared last, it
            // goes before the mutex and conditions that the threads use.
            while (ordered_.wait(lock, stop, [this] { return untaken_ > 0; })) {
                takeBands(lock);
            }
        });
    }
}

void BandCrew::draw(cairo_surface_t* surface, const Rect& part, int bands, const Draw& drawBand) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) {
        return;
    }
    const int stride = cairo_image_surface_get_stride(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    forEach(bands, [&](int index) {
        // Each band ends on the whole row where the next begins, so threads share no pixel: 100
        // rows in three bands have edges 0, 33, 66 and 100.
        const auto edge = [&](int i) { return part.top + std::floor(part.height() * i / bands); };
        const Rect pixels{part.left, edge(index), part.right, edge(index + 1)};
        const Surface band(cairo_image_surface_create_for_data(
            data + static_cast<std::ptrdiff_t>(pixels.top * stride + pixels.left * 4), format,
            static_cast<int>(pixels.width()), static_cast<int>(pixels.height()), stride));
        drawBand(band.get(), pixels);
    });
    cairo_surface_mark_dirty(surface);
}

void BandCrew::forEach(int count, const std::function<void(int)>& task) {
    std::unique_lock lock(mutex_);
    job_ = task;
    // untaken_ falls when a band is begun, unfinished_ when it ends. Waiting for the second keeps
    // what the task refers to alive until the last thread is done with it.
    untaken_ = unfinished_ = count;
    if (count > 1) {
        ordered_.notify_all();
    }
    takeBands(lock);
    finished_.wait(lock, [this] { return unfinished_ == 0; });
}

// Entered and left with the lock held, which is given up only while the task runs. Indices go out
// from the highest down.
void BandCrew::takeBands(std::unique_lock<std::mutex>& lock) {
    while (untaken_ > 0) {
        const int index = --untaken_;
        lock.unlock();
        job_(index);
        lock.lock();
        if (--unfinished_ == 0) {
            finished_.notify_one();
        }
    }
}

// At most one band a row, and from 1 to 24: 1000 by 1000 pixels at 500,000 a band make two.
int bandsFor(const Rect& part, double pixelsPerBand) {
    return static_cast<int>(std::clamp(std::min(part.area() / pixelsPerBand, part.height()), 1.0, 24.0));
}

} // namespace kelvaro
