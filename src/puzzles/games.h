#pragma once

#include "platform/display/draw_list.h"
#include "platform/display/scheduler.h"
#include "scene/family.h"

#include <string_view>
#include <variant>
#include <vector>

// The families of puzzle, and what sets one member of a family apart from the next. Pieces are child clips named by
// a prefix and a number counted from 1; a piece's state is the frame that it shows.

namespace kelvaro {

/// The frame that each piece must show.
using Answer = std::vector<int>;

/// In an answer: a piece that is not tested.
inline constexpr int anyFrame = 0;

/// A tap turns a dial one frame on, and from the wrap frame back to the first.
struct CycleLock {
    std::string_view prefix;
    int wrap;
    Answer answer;
    Gesture gesture = Gesture::Press;
};

/// A cycle lock whose answer is the order in which the player picked up three items.
struct OrderLock {
    static constexpr int symbols = 3;

    std::string_view prefix;
    std::string_view orderSet;
};

/// An item is dragged to and fro over a spot until the spot is clean and leads on to a view.
struct Rub {
    static constexpr int movesToFinish = 416;
    static constexpr int cleanFrame = 8;

    std::string_view viewBeyond;
};

using PuzzleGame = std::variant<CycleLock, OrderLock, Rub>;

} // namespace kelvaro
