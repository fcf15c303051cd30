// How far a tween has got, eased or linear, and which tweens give way to a newer one.

#include "display/tween.h"

#include <algorithm>

namespace kelvaro {

double Tween::progress(Time elapsed) const {
    if (duration <= Time{0}) {
        return 1;
    }
    const Time period = duration + repeatDelay;
    const auto run = repeat == forever ? elapsed / period : std::min<Time::rep>(elapsed / period, repeat);
    double t = std::min(1.0, std::chrono::duration<double>(elapsed - run * period) / duration);
    if (yoyo && run % 2 == 1) {
        t = 1 - t;
    }
    return ease == Ease::Out ? t * (2 - t) : t;
}

std::optional<Time> Tween::length() const {
    return repeat == forever ? std::nullopt : std::optional(duration + repeat * (duration + repeatDelay));
}

bool Tween::sharesPropertyWith(const Tween& other) const {
    return (x && other.x) || (y && other.y) || (scaleX && other.scaleX) || (scaleY && other.scaleY) ||
           (alpha && other.alpha);
}

} // namespace kelvaro
