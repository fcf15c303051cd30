#include "scene/family.h"

namespace kelvaro {

using namespace std::chrono_literals;

constexpr Family familyF1{
    .pickUpPrefix = "thing",
    .takenPrefix = "th",
    .usePrefix = "hitstobj",
    .backButton = "back_btn",
    .panelBlocker = "panel_stop_mc",
    .animationBlocker = "panel_stop_mc",
    .itemGesture = Gesture::Press,
    .backGesture = Gesture::Press,
    .startDelay = 10ms,
    .startClearsGlow = true,
    .startLowersBlocker = true,
    .packsAfterPickUp = true,
    .keepsSelection = false,
    .panelSlide = 500ms,
    .panelOpen = {580, 330},
    .panelClosed = {580, 1500},
};

constexpr Family familyF2{
    .pickUpPrefix = "stobj",
    .takenPrefix = "temp",
    .usePrefix = "",
    .backButton = "back_btn",
    .panelBlocker = "stop_panel",
    .animationBlocker = "",
    .itemGesture = Gesture::Press,
    .backGesture = Gesture::Press,
    .startDelay = 0ms,
    .startClearsGlow = true,
    .startLowersBlocker = false,
    .packsAfterPickUp = true,
    .keepsSelection = true,
    .panelSlide = 0ms,
    .panelOpen = {574.75, 311},
    .panelClosed = {537.2, 1289.9},
};

constexpr Family familyF3{
    .pickUpPrefix = "object",
    .takenPrefix = "n",
    .usePrefix = "hitobj",
    .backButton = "backbtn",
    .panelBlocker = "panel_stop",
    .animationBlocker = "stop_mc",
    .itemGesture = Gesture::Press,
    .backGesture = Gesture::Press,
    .startDelay = 0ms,
    .startClearsGlow = false,
    .startLowersBlocker = true,
    .packsAfterPickUp = true,
    .keepsSelection = false,
    .panelSlide = 500ms,
    .panelOpen = {539.2, 340.85},
    .panelClosed = {539.2, 1488.85},
};

constexpr Family familyF4{
    .pickUpPrefix = "thinks",
    .takenPrefix = "temp",
    .usePrefix = "",
    .backButton = "back_btn",
    .panelBlocker = "stop_mc",
    .animationBlocker = "stop_mc",
    .itemGesture = Gesture::Click,
    .backGesture = Gesture::Click,
    .startDelay = std::nullopt,
    .startClearsGlow = false,
    .startLowersBlocker = false,
    .packsAfterPickUp = true,
    .keepsSelection = true,
    .panelSlide = 0ms,
    .panelOpen = {543, 337.2},
    .panelClosed = {543, 1214.7},
};

using enum StripVariant::Arrows;

constexpr StripVariant stripA{"storagedevice", "stobj", "nhit", "phit", BySlotSix, 6, 5, 0.58, 0.58};
constexpr StripVariant stripB{"storagedevice", "stobj", "nhit", "phit", CheckedBefore, 5, 5, 0.58, 0.5};
constexpr StripVariant stripC{"inventory", "obj", "next_hit", "prev_hit", CheckedOnArrival, 5, 4, 0.5, 0.5};
constexpr StripVariant stripD{"inventory", "obj", "next_hit", "prev_hit", CheckedOnArrival, 6, 4, 0.5, 0.5};

} // namespace kelvaro
