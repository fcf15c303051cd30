// The puzzle solvers that the explorer and the puzzle tests play with, and the finger they need.

#pragma once

#include "display/clip.h"
#include "scene/level_state.h"

namespace kelvaro {

/// All that a solver can do. Points are on the stage.
class Finger {
public:
    virtual ~Finger() = default;

    virtual void press(Point at) = 0;
    virtual void move(Point to) = 0;
    virtual void release(Point at) = 0;
    virtual void wait(std::chrono::milliseconds span) = 0;
    /// Where that clip answers a tap, if anywhere.
    [[nodiscard]] virtual std::optional<Point> pointOn(const Clip& clip) const = 0;
};

/// The puzzle that the clip is or lies in, if any.
[[nodiscard]] Clip puzzleAround(const Clip& clip);

/// Enters the puzzle's answer from whatever state it is in, as far as its pieces can be reached. It does not look at
/// the gate, nor wait for what success brings.
void solve(const Clip& puzzle, const LevelState& state, Finger& finger);

} // namespace kelvaro
