// The cast of the cabin in the snow: items, targets, steps and views, under its drawing's names.

#pragma once

#include "scene/level_rules.h"

/// The cabin in the snow; docs/levels/level1.md tells the story.
namespace kelvaro::level1 {

constexpr Item rope{1};
constexpr Item knife{2};
constexpr Item ironKey{3};
constexpr Item starKey{4};
constexpr Item firstPiece{5}; ///< Of the painting.
constexpr int pieceCount = 7;
constexpr Item matchbox{12};
constexpr Item match{13};

constexpr Target cabinLock{1};
constexpr Target tether{2};
constexpr Target backRoomLock{3};
constexpr Target wick{4};
constexpr Target bonds{5};
constexpr Target pictureFrame{6};
constexpr Target hitch{15};

constexpr Flag cabinOpen{"use1"};
constexpr Flag deerFree{"use2"};
constexpr Flag backRoomOpen{"use3"};
constexpr Flag candleLit{"use4"};
constexpr Flag fatherChristmasFree{"use5"};
constexpr Flag firstPiecePlaced{"use", 6};
constexpr Flag flowerMoved{"open1"};
constexpr Flag spotDug{"open2"};
constexpr Flag firstHeapSwept{"open", 3};
constexpr int heapCount = 3;
constexpr Flag firstVesselLifted{"open", 6};
constexpr Flag matchboxOpen{"open8"};
constexpr Flag matchStruck{"open9"};
constexpr Flag mapSeen{"cl1"};
constexpr Flag matchboxDiscarded{"fr1"};

[[nodiscard]] LevelRules rules();
[[nodiscard]] std::map<std::string_view, FrameTable> clips();

} // namespace kelvaro::level1
