// Tween, a clip's properties taken from where they are to given values over a time, and back if it repeats.

#pragma once

#include "display/geometry.h"
#include "display/scheduler.h"

namespace kelvaro {

enum class Ease { Out, Linear };

/// Takes the given properties of a clip from their present values to these.
struct Tween {
    static constexpr int forever = -1;

    Time duration{0};
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    std::optional<double> alpha{};
    Ease ease = Ease::Out;
    int repeat = 0; ///< Further runs after the first.
    Time repeatDelay{0};
    bool yoyo = false; ///< Every second run goes backwards.
    Action onComplete{};

    /// How far the properties have come, from 0 to 1, this long after the start.
    [[nodiscard]] double progress(Time elapsed) const;
    /// Nothing if it never ends.
    [[nodiscard]] std::optional<Time> length() const;
    [[nodiscard]] bool sharesPropertyWith(const Tween& other) const;
};

} // namespace kelvaro
