// The four families' tables of gestures, views, selection and panels.

#include "scene/family.h"

namespace kelvaro {

using namespace std::chrono_literals;

namespace {

// These two short names only keep the gesture tables below readable.
constexpr Gesture press = Gesture::Press;
constexpr Gesture click = Gesture::Click;

/// Everything is pressed but for the panels' close buttons.
constexpr Gestures pressed{.icons = press,
                           .pickUps = press,
                           .useHotspots = press,
                           .viewHotspots = press,
                           .viewButtons = press,
                           .back = press,
                           .props = press,
                           .pageArrows = press,
                           .panelClose = click,
                           .dials = press,
                           .tiles = press};

} // namespace

// The header's `extern` declaration gives these constants external linkage; without it, a `const`
// at namespace scope would be private to this source file. Fields left out keep their defaults, so
// all four families pack after a pick-up and have a leave delay of 0. Here one clip,
// "panel_stop_mc", blocks taps for both animations and panels.
const Family familyF1{
    .pickUpPrefix = "thing",
    .takenPrefix = "th",
    .usePrefix = "hitstobj",
    .animationBlocker = "panel_stop_mc",
    .gestures = {.icons = press,
                 .pickUps = press,
                 .useHotspots = press,
                 .viewHotspots = press,
                 .viewButtons = click,
                 .back = press,
                 .props = click,
                 .pageArrows = press,
                 .panelClose = click,
                 .dials = press,
                 .tiles = press},
    .views = {.backButton = "back_btn", .startDelay = 10ms, .startClearsGlow = true, .startLowersBlocker = true},
    .selection = {.keepsSelection = false},
    .panels = {.blocker = "panel_stop_mc", .slide = 500ms, .open = {580, 330}, .closed = {580, 1500}},
};

// The empty `animationBlocker` means that an animation hides the back button instead. `startDelay`
// is a delay of 0 ms, which is not the same as having none.
const Family familyF2{
    .pickUpPrefix = "stobj",
    .takenPrefix = "temp",
    .usePrefix = "",
    .animationBlocker = "",
    .gestures = pressed,
    .views = {.backButton = "back_btn", .startDelay = 0ms, .startClearsGlow = true},
    .selection = {.keepsSelection = true},
    .panels = {.blocker = "stop_panel", .slide = 0ms, .open = {574.75, 311}, .closed = {537.2, 1289.9}},
};

// The back button is "backbtn" here, without the underscore that the other families have. Open and
// closed panels share their x, so a panel slides straight down by 1148.
const Family familyF3{
    .pickUpPrefix = "object",
    .takenPrefix = "n",
    .usePrefix = "hitobj",
    .animationBlocker = "stop_mc",
    .gestures = pressed,
    .views = {.backButton = "backbtn", .startDelay = 0ms, .startLowersBlocker = true},
    .selection = {.keepsSelection = false},
    .panels = {.blocker = "panel_stop", .slide = 500ms, .open = {539.2, 340.85}, .closed = {539.2, 1488.85}},
};

// Only view hotspots, page arrows and tiles are pressed; the rest are clicked. With `std::nullopt`
// the start routine runs at once on entry, not after a delay. This is the one family with flip
// buttons.
const Family familyF4{
    .pickUpPrefix = "thinks",
    .takenPrefix = "temp",
    .usePrefix = "",
    .animationBlocker = "stop_mc",
    .gestures = {.icons = click,
                 .pickUps = click,
                 .useHotspots = click,
                 .viewHotspots = press,
                 .viewButtons = click,
                 .back = click,
                 .props = click,
                 .pageArrows = press,
                 .panelClose = click,
                 .dials = click,
                 .tiles = press},
    .views = {.backButton = "back_btn", .flipButtons = {"next_btn", "prev_btn"}, .startDelay = std::nullopt},
    .selection = {.keepsSelection = true},
    .panels = {.blocker = "stop_mc", .slide = 0ms, .open = {543, 337.2}, .closed = {543, 1214.7}},
};

} // namespace kelvaro
