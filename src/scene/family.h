// Everything in which the levels' handling differs, as tables. A level copies one and may change a value.

#pragma once

#include "display/geometry.h"
#include "display/scheduler.h"
#include "scene/gestures.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kelvaro {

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

} // namespace kelvaro
