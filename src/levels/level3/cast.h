// The cast of the canal house on St Nicholas' Eve: items, targets, steps and views, under its drawing's names.

#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// The canal house on St Nicholas' Eve; docs/levels/level3.md tells the story.
namespace kelvaro::level3 {

// Gives names to the numbers and strings by which the drawing knows its items, hotspots, flags and
// views, so that the clips, puzzles and rules of this level refer to the same things. Some
// constants open a run of neighbours and are used with an index added, which keeps the numbers
// after them occupied. rules() draws on clips() and puzzles() to make up the whole level.
constexpr Item wickerBasket{1};
constexpr Item pencilCase{2};
constexpr Item doorKey{3};
constexpr Item mitre{4};
// The bulbs take the numbers 5, 6 and 7, reached as firstBulb + 0 to 2, so no other item may use 6
// or 7.
constexpr Item firstBulb{5}; ///< Round, pointed and pear-shaped, for sockets 1 to 3.
constexpr int bulbCount = 3;
constexpr Item toolRoll{8};
constexpr Item tinAngel{10};
constexpr Item giftBox{11};
constexpr Item tinBell{12};
constexpr Item steamboat{13};
constexpr Item saintsBook{14};
constexpr Item herring{15};
constexpr Item clog{16};
constexpr Item spinningTop{17};
constexpr Item toyHorse{18};
constexpr Item windowHandle{19};
constexpr Item sackOfNuts{20};
constexpr Item tinStar{21};
constexpr Item letter{22};
constexpr Item hammer{23};
constexpr Item pocketKnife{24};
constexpr Item tileCard{25};

// Targets carry the name of their hotspot's clip. The rules hide these areas by the same names
// written out as strings, so a change here has to be made there too.
constexpr Target sleepingCat{.name = "cat_hit"};
constexpr Target bareSpindle{.name = "window_hit"};
constexpr Target nailedCrate{.name = "clspice_hit"};
constexpr Target twine{.name = "wood_hit"};
constexpr Target keyhole{.name = "door_hit"};

constexpr Flag toyDrawerOpen{"a4"};
constexpr Flag catFed{"a5"};
constexpr Flag sealBroken{"a6"};
constexpr Flag letterOpened{"a7"};
constexpr Flag candleWhole{"a8"}; ///< The tile picture put right.
constexpr Flag commodeDrawerOpen{"a10"};
constexpr Flag sackUntied{"a11"};
constexpr Flag nutsTipped{"a12"};
constexpr Flag basketAtSill{"a13"};
// Name and number are given apart where an index is added. The three pictures fill "a14" to "a16"
// when down and "a17" to "a19" when straight, which ends just before crateOpen.
constexpr Flag firstPaintingDown{"a", 14};
constexpr Flag firstPaintingStraight{"a", 17};
constexpr int paintingCount = 3;
constexpr Flag crateOpen{"a20"};
constexpr Flag bowUntied{"a21"};
constexpr Flag lidOff{"a22"};
constexpr Flag tissueParted{"a23"};
// Runs to "a29", one flag a lamp. "a24" to "a26" are in use as well: the pick-up rules build them
// in place for the bulbs' numbers.
constexpr Flag firstLampLit{"a", 27};
constexpr Flag trunkOpen{"a30"};
constexpr Flag mitreUnfolded{"a31"};
constexpr Flag bedOpen{"a35"};
constexpr Flag pencilCaseOpen{"a36"};
constexpr Flag toolRollOpen{"a37"};
constexpr Flag lastLogLifted{"a39"};
constexpr Flag clogTipped{"a40"};
constexpr Flag windowOpen{"a41"};
constexpr Flag basketHalfway{"a42"};
constexpr Flag woodLoose{"a", 43}; ///< Then the logs, one a flag up to "a49".
constexpr int logCount = 6;
// Runs to "a52" and keeps each picture from being counted twice in paintingsSlipped.
constexpr Flag firstSlipCounted{"a", 50};
constexpr Flag frontDoorUnlocked{"a53"};
// The flags from "b1" to "b8" are set the moment an item is used. Their counterparts, such as
// catFed for herringGiven or crateOpen for nailsDrawn, follow when the clip has run.
constexpr Flag herringGiven{"b1"};
constexpr Flag handleFitted{"b2"};
constexpr Flag nailsDrawn{"b3"};
constexpr Flag firstBulbIn{"b", 4};
constexpr Flag twineCut{"b7"};
constexpr Flag keyTurned{"b8"};
constexpr Flag cupboardOpen{"b9"};
constexpr Flag firstBulbTaken{"b", 10};

constexpr const char* paintingsSlipped = "g_count";
// The order locks, showOrder and the level's orderSets all find a set by this key.
constexpr const char* toyOrder = "array1";
constexpr const char* ornamentOrder = "array2";

constexpr std::string_view mainView = "bg1";
// The number in a label is not that of the area which opens it: "z6", the desk, is opened by the
// fifth.
constexpr std::string_view paintings = "z1";
constexpr std::string_view commodeTop = "z2";
constexpr std::string_view desk = "z6";
constexpr std::string_view toyLock = "z7";
constexpr std::string_view catChair = "z8";
constexpr std::string_view glazedCupboard = "z9";
constexpr std::string_view tilePicture = "z10";
constexpr std::string_view commode = "z11";
constexpr std::string_view motifLock = "z12";
constexpr std::string_view window = "z13";
constexpr std::string_view crate = "z14";
constexpr std::string_view lamps = "z15";
constexpr std::string_view trunk = "z16";
constexpr std::string_view boxBed = "z17";
constexpr std::string_view ornamentLock = "z18";
constexpr std::string_view firewood = "z19";
constexpr std::string_view twineClose = "z20";
constexpr std::string_view frontDoor = "z21";
constexpr std::string_view quay = "z22";
constexpr std::string_view lampLock = "z23";

/// Takes away whatever has been used up.
constexpr Hook moveinventory{"moveinventory"};

[[nodiscard]] LevelRules rules();
[[nodiscard]] std::map<std::string_view, FrameTable> clips();
[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level3
