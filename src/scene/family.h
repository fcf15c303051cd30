#pragma once

#include "display/geometry.h"
#include "display/scheduler.h"

#include <string_view>
#include <vector>

// Everything in which the levels' handling differs, as tables. A level copies one and may change a value.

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

/// How the player goes from view to view, and how a level starts.
struct ViewForm {
    std::string_view backButton; ///< Empty if the level's views bring their own.
    /// Buttons that flip one main view into another. Each shows only on the view that it leaves.
    std::vector<std::string_view> flipButtons{};
    std::optional<Time> startDelay; ///< From a main view's entry to the start routine; without one it runs at once.
    bool startClearsGlow = false;
    bool startLowersBlocker = false;
};

/// What becomes of the selected item.
struct SelectionForm {
    bool keepsSelection = false; ///< Through panels and uses. Otherwise each of them drops it.
    bool packsAfterPickUp = true;
};

/// How an examine panel comes and goes.
struct PanelForm {
    std::string_view blocker;
    Time slide;
    Point open;
    Point closed;
};

struct Family {
    std::string_view pickUpPrefix;
    std::string_view takenPrefix;
    std::string_view usePrefix;
    std::string_view animationBlocker; ///< Empty if an animation hides the back button instead.

    Gestures gestures;
    ViewForm views;
    SelectionForm selection;
    PanelForm panels;

    Time leaveDelay{0}; ///< Before the level-complete page.
};

extern const Family familyF1; ///< Levels 1, 4 and 5.
extern const Family familyF2; ///< Levels 2 and 3.
extern const Family familyF3; ///< Levels 6 to 9.
extern const Family familyF4; ///< Level 10.

struct StripVariant {
    /// How the next arrow is worked out.
    enum class Arrows {
        BySlotSix,       ///< It only knows whether there is a second page.
        CheckedBefore,   ///< It keeps a flag a page, checked before every turn.
        CheckedOnArrival ///< The same, but a turn forward checks only if it got anywhere.
    };

    std::string_view strip;
    std::string_view iconPrefix;
    std::string_view nextBlocker;
    std::string_view previousBlocker;
    Arrows arrows;
    int firstPageProbe; ///< The slot by which packing first notices a second page.
    int lastPage;
    double startAlpha;
    double disabledAlpha;
    bool pages = true; ///< Whether the arrows are wired at all.
};

extern const StripVariant stripA; ///< Level 1.
extern const StripVariant stripB; ///< Levels 4 and 5.
extern const StripVariant stripC; ///< Levels 2 and 3.
extern const StripVariant stripD; ///< Levels 6 to 10.

} // namespace kelvaro
