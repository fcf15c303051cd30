// The cast of the winter garden: items, targets, steps and views, under its drawing's names.

#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// The winter garden; docs/levels/level4.md tells the story.
namespace kelvaro::level4 {

// Each number must stay unique within the level and no higher than the itemCount in rules(), which
// is 21 like the shovel's. puzzles() also builds the biscuits' taken flags from these numbers.
constexpr Item plan{1};
constexpr Item stocking{2};
constexpr Item cracker{3};
constexpr Item headBall{4};
constexpr Item scarf{5};
constexpr Item hat{6};
constexpr Item cakeKnife{7};
constexpr Item coal{8};
constexpr Item scissors{9};
constexpr Item duster{10};
constexpr Item moonBiscuit{11};
constexpr Item firBiscuit{12};
constexpr Item heartBiscuit{13};
constexpr Item firewood{14};
constexpr Item carrot{15};
constexpr Item lighter{16};
constexpr Item buttons{17};
constexpr Item bigBall{18};
constexpr Item middleBall{19};
constexpr Item doorKey{20};
constexpr Item shovel{21};

constexpr Target wholeDrift{1};
constexpr Target halfDrift{2};
constexpr Target cake{3};
constexpr Target ribbon{4};
constexpr Target frostedPane{5};
// The six wicks fill targets 6 to 11, so emptyStove starts at 12. Raising wickCount without
// renumbering would run the wicks into the stove's targets.
constexpr Target firstWick{6};
constexpr int wickCount = 6;
constexpr Target emptyStove{12};
constexpr Target laidStove{13};
// The ten parts fill targets 14 to 23, one for each step of the build rather than for each item,
// since the buttons take three of them.
constexpr Target firstSnowmanPart{14};
constexpr int snowmanPartCount = 10;
constexpr Target doorLock{24};

// The number in each of these flags is that of the target used: firstWick + 3 is target 9, and
// firstWickLit + 3 is "use9". Keep both lists in step.
constexpr Flag dugOnce{"use1"};
constexpr Flag dugTwice{"use2"};
constexpr Flag cakeCut{"use3"};
constexpr Flag ribbonCut{"use4"};
constexpr Flag dusterOnPane{"use5"};
constexpr Flag firstWickLit{"use", 6};
constexpr Flag stoveLaid{"use12"};
constexpr Flag stoveBurnt{"use13"};
constexpr Flag firstPartOn{"use", 14};
constexpr Flag doorUnlocked{"use24"};

constexpr Flag lodgeCupboardOpen{"open1"};
constexpr Flag candleCupboardOpen{"open2"};
constexpr Flag biscuitCupboardOpen{"open3"};
constexpr Flag outerLidOff{"open4"};
constexpr Flag middleLidOff{"open5"};
constexpr Flag innerLidOff{"open6"};
constexpr Flag snowmanAwake{"open8"};
constexpr Flag hatTipped{"open9"};
constexpr Flag keyHeldOut{"open10"};
constexpr Flag crackerUntied{"open11"};
constexpr Flag crackerPulled{"open12"};
constexpr Flag paneClear{"open16"};
constexpr Flag digitsShown{"open17"};

// This key ties together the lock in puzzles(), the showOrder calls and the orderSets entry in
// rules(), so all of them must use the same one.
constexpr const char* biscuitOrder = "clarray";
constexpr int biscuitRankedFrame = 2;

constexpr std::string_view lodgeCupboard = "zoom12";
constexpr std::string_view candleCupboard = "zoom15";
constexpr std::string_view biscuitCupboard = "zoom17";
constexpr std::string_view lodge = "zoom11";

// The puzzle rows call these hooks on success, and rules() binds each to the rule that removes the
// spent items.
constexpr Hook biscuitsSpent{"freefun1"};
constexpr Hook dusterSpent{"freefun2"};

[[nodiscard]] LevelRules rules();
[[nodiscard]] std::map<std::string_view, FrameTable> clips();
[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level4
