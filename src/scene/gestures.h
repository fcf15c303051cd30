// Gesture, press or click, and which of them each kind of child in a level takes.

#pragma once

namespace kelvaro {

enum class Gesture { Press, Click };

/// How each kind of child takes a tap. A row of a level may still ask for the other gesture.
struct Gestures {
    Gesture icons;
    Gesture pickUps; ///< Pieces of a counted or pieced item too.
    Gesture useHotspots;
    Gesture viewHotspots;
    Gesture viewButtons; ///< Drawn buttons that lead to a view.
    Gesture back;
    Gesture props; ///< Things that a tap opens or moves, with no item.
    Gesture pageArrows;
    Gesture panelClose;
    Gesture dials; ///< Of the locks.
    Gesture tiles; ///< Cards, tiles and buttons of the other puzzles.
};

} // namespace kelvaro
