// Sets of frames from a range.

#include "display/frames.h"

namespace kelvaro {

FrameSet frameRange(int first, int last) {
    FrameSet frames;
    for (int frame = first; frame <= last; ++frame) {
        frames.set(frame);
    }
    return frames;
}

} // namespace kelvaro
