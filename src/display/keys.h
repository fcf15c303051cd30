// Key poses, the offset, turn, scale and alpha that a drawing gives a clip on some of its frames.

#pragma once

#include "display/frames.h"
#include "display/geometry.h"

#include <map>

namespace kelvaro {

struct Pose {
    Point offset;
    double turn = 0;
    Point scale{1, 1};
    double alpha = 1;
};

/// Key poses along a clip's frames.
struct Keys {
    std::map<int, Pose> poses;
    Point pivot;
    bool eased = false;
    FrameSet cycle; ///< The frames over which the poses repeat.

    [[nodiscard]] Pose at(int frame) const;
    [[nodiscard]] Matrix matrixOf(const Pose& pose) const;
};

} // namespace kelvaro
