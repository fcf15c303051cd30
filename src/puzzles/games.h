// The families of puzzle, and what sets one member of a family apart from the next.

#pragma once

#include "display/draw_list.h"
#include "display/scheduler.h"

#include <array>
#include <string_view>
#include <variant>
#include <vector>

// Pieces are child clips named by a prefix and a number counted from 1; a piece's state is the frame that it shows.

namespace kelvaro {

/// The frame that each piece must show.
using Answer = std::vector<int>;

/// In an answer: a piece that is not tested.
inline constexpr int anyFrame = 0;

/// A tap turns a dial one frame on, and from the wrap frame back to the first. Dials take the family's gesture.
struct CycleLock {
    std::string_view prefix;
    int wrap;
    Answer answer;
};

/// Two-sided tiles that a tap turns over, until they make a pattern. They take the gesture of tiles, and stay live.
struct TilePattern {
    std::string_view prefix;
    Answer answer;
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
    std::string_view hotspot = "hitstobj5"; ///< Where the item is used to begin.
    std::string_view item = "item1";        ///< The item, as it is dragged.
    std::string_view spot = "hit";
    std::string_view edgePrefix = "re"; ///< Four edges, which undo the work when touched.
    std::string_view doorway = "zss1";  ///< Through the clean spot.
};

/// The pieces of a picture are dealt at random, and two taps exchange two of them.
struct TileSwap {
    std::string_view prefix;
    Answer answer;
    std::string_view tapPrefix = prefix; ///< Tap areas of their own may lie over the tiles.
    bool frozenUntilGate = false;
};

/// Cards are turned up two by two. A miss turns all of them down again, the pairs that were found too.
struct Memory {
    static constexpr int back = 1; ///< The faces are on the frames after it.

    int pairs;
    Time missDelay;
    std::string_view prefix = "s";
};

/// Two hands are dragged round the board's origin until their tips touch their marks.
struct Clock {
    struct Hand {
        std::string_view clip;
        std::string_view tip;
        int offset;               ///< Degrees from the pointer's direction to the hand's rotation.
        std::string_view numeral; ///< Glows once the hand is placed.
    };
    enum class Placed {
        OnTouch,          ///< For good, by touching its mark.
        OnTouchAfterGate, ///< The same, but a touch before the gate is open does not count.
        OnRelease,        ///< Judged afresh each time it is let go, and only with the gate open.
    };
    std::array<Hand, 2> hands; ///< The big one first.
    Placed placed;
    Glow glow;
    bool bigHandAsksForVideo = false;
    std::string_view markPrefix = "hit";
};

/// The first few tiles must all be lit. Lighting any other puts the board out.
struct RightTiles {
    static constexpr Time putOutDelay = std::chrono::milliseconds(300);

    int right;
    int tiles;
    std::string_view prefix = "puz.s";
};

/// The buttons must be pressed in the order of their numbers.
struct ButtonSequence {
    int buttons;
    std::string_view prefix = "puz.s";
};

/// One stroke must touch the stations in the order of their numbers, and neither forbidden zone.
struct Path {
    int stations;
    std::string_view prefix = "s";
    std::array<std::string_view, 2> forbidden{"aa", "bb"};
    std::string_view pen = "ball";
    std::string_view ink = "mc"; ///< Where the stroke is drawn.
};

/// The reels turn by themselves, and each must be pressed while it shows its answer.
struct ReelLock {
    static constexpr int pictures = 8;
    static constexpr Time stepTime = std::chrono::milliseconds(300);

    Answer answer;
    std::string_view prefix = "z";
};

/// One wheel at a time is selected, set spinning with the lever and stopped on a letter.
struct LetterWheels {
    static constexpr int letters = 26;
    static constexpr Time stepTime = std::chrono::milliseconds(300);

    std::string_view word; ///< In capitals.
    std::string_view prefix = "z";
    std::string_view lever = "r";

    [[nodiscard]] Answer answer() const {
        Answer frames;
        for (const char letter : word) {
            frames.push_back(letter - 'A' + 1);
        }
        return frames;
    }
};

/// A row of pictures is dealt at random. One that is dragged along it pushes those it passes into its gap.
struct DragInsert {
    Answer answer;
    std::string_view prefix = "pusept1.c";
    std::string_view carried = "addpuzzle"; ///< The exported class that stands for the picture in the finger.
    std::string_view spot = "hit";          ///< In each picture, where another is dropped on it.
};

using PuzzleGame = std::variant<CycleLock, TilePattern, OrderLock, Rub, TileSwap, Memory, Clock, RightTiles,
                                ButtonSequence, Path, ReelLock, LetterWheels, DragInsert>;

} // namespace kelvaro
