// FrameSet, the frames of a timeline on which a layer shows or takes taps, counted from 1.

#pragma once

#include <bitset>

namespace kelvaro {

inline constexpr int maxFrames = 255;

/// Bit n stands for frame n; frames count from 1.
using FrameSet = std::bitset<maxFrames + 1>;

[[nodiscard]] FrameSet frameRange(int first, int last);

} // namespace kelvaro
