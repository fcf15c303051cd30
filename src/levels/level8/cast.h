// The cast of the star-gazer's tower: items, targets, steps and views, under its drawing's names.

#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// The star-gazer's tower; docs/levels/level8.md tells the story.
namespace kelvaro::level8 {

constexpr Item envelope{1};
constexpr Item digitsCard{2};
constexpr Item strongbox{3};
constexpr Item smallKey{4};
constexpr Item velvetPouch{5};
constexpr Item gameCase{6};
constexpr Item crank{7};
constexpr Item casket{8};
constexpr Item starCard{17};

/// The eight tin ornaments of the star wheel: two from the casket, and six from the star cabinet's shelves.
constexpr Item firstOrnament{9};
constexpr Item firstCabinetOrnament{11};
constexpr int cabinetOrnaments = 6;
constexpr int wheelCups = 8;

constexpr Target emptyFrame{1};
constexpr Target pouchPadlock{2};
constexpr Target squareSocket{3};
constexpr Target firstCup{4}; ///< And the next seven, one a cup of the wheel.

constexpr Flag cardInTheFrame{"use1"};
constexpr Flag pouchUnlocked{"use2"};
constexpr Flag crankTurned{"use3"};
constexpr Flag firstCupFilled{"use", 4};

constexpr Flag globeOpened{"ph1"};
constexpr Flag envelopeOpened{"ph2"};
constexpr Flag cushionTipped{"ph3"};
constexpr Flag strongboxWheelsUp{"ph4"};
constexpr Flag branchShaken{"ph5"};
constexpr Flag gameCaseOpened{"ph7"};
constexpr Flag casketOpened{"ph8"};
constexpr Flag falseFloorLifted{"ph11"};
constexpr Flag starCardRead{"ph12"};

constexpr Flag strongboxOpen{"opennumber"};
constexpr Flag cardsMatched{"openmatch"};
constexpr Flag panesInOrder{"openswap"};
constexpr Flag ornamentsInOrder{"opendrag"};

/// Where the matched cards are kept, card by card, for their solved picture.
constexpr const char* matchedCards = "i";
/// What each cup of the wheel holds, cup by cup, and how many cups are filled.
constexpr const char* cupHolds = "myvar";
constexpr const char* cupsFilled = "mcc";

constexpr std::string_view dome = "bg1";
constexpr std::string_view studyLeft = "s1";
constexpr std::string_view studyRight = "s2";
constexpr std::string_view globe = "s3";
constexpr std::string_view frameOverSettee = "s4";
constexpr std::string_view settee = "s5";
constexpr std::string_view treeAndSettee = "s8";
constexpr std::string_view blueBox = "s13";
constexpr std::string_view starCabinet = "s15";
constexpr std::string_view starWheel = "s18";
constexpr std::string_view galleryDoor = "s19";
constexpr std::string_view cabinetPanes = "s20";

constexpr Hook panesSpent{"freefun1"};

/// The heart and the bell are out of the casket, which bares the ribbon tab of its false floor.
[[nodiscard]] Condition casketEmptied();

[[nodiscard]] LevelRules rules();
[[nodiscard]] std::map<std::string_view, FrameTable> clips();
[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level8
