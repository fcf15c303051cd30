// The cast of the bell-ringer's loft: items, targets, steps and views, under its drawing's names.

#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// The bell-ringer's loft; docs/levels/level5.md tells the story.
namespace kelvaro::level5 {

// Numbers 6 and 16 are missing from this list because the glasses and the tea lights, which are
// sets of pieces, hold them.
constexpr Item needleCase{1};
constexpr Item pouch{2};
constexpr Item doll{3};
constexpr Item present{4};
constexpr Item hoop{5};
constexpr Item matches{7};
constexpr Item litCandle{8};
constexpr Item needle{9};
constexpr Item chestKey{10};
// The four bells are items 11 to 14, and the chest reaches them by adding to this one, so they
// must stay consecutive.
constexpr Item firstBell{11};
constexpr int bellCount = 4;
constexpr Item saw{15};
constexpr Item angel{17};
constexpr Item shepherd{18};
constexpr Item lamb{19};
constexpr int figureCount = 3;
constexpr Item crank{20};
constexpr Item greenThread{21};
constexpr Item redThread{22};

/// Inside the glasses' icon, one a glass.
constexpr std::string_view glassMarks = "obj6.q";

constexpr Pieces glasses{.item = Item{6},
                         .count = 4,
                         .clipPrefix = "thing",
                         .firstPiece = {"g", 6},
                         .counter = "gcout",
                         .complete = {"gvarr"},
                         .shown = Pieces::MarkEach{glassMarks}};
// The counter and the complete flag differ from those of the glasses, so the two sets are counted
// apart. This set shows its progress as a number in "txt2", where the glasses have a mark for each
// piece.
constexpr Pieces teaLights{.item = Item{16},
                           .count = 4,
                           .clipPrefix = "thing",
                           .firstPiece = {"gg", 16},
                           .counter = "ggcout",
                           .complete = {"ggvarr"},
                           .shown = Pieces::CountIn{"txt2"}};

constexpr Target coldCandle{1};
constexpr Target lanternWick{2};
constexpr Target chestLock{3};
// The hooks are targets 4 to 7 and the niches 9 to 11, which leaves 8 for the crank and 12 for the
// beam.
constexpr Target firstHook{4};
constexpr Target crankSocket{8};
constexpr Target firstNiche{9};
constexpr Target beam{12};
// Targets jump from 13 to 17 because the cloth is a single target with four steps, whose flags
// take "use13" to "use16". Elsewhere a target and its flag share a number.
constexpr Target cloth{13};
constexpr Target firstGlass{17};
// Glasses take 17 to 20 and tea lights 21 to 24 in the same order, so glass i is filled at 17 + i
// and lit at 21 + i.
constexpr Target firstTeaLight{21};

constexpr Flag candleBurning{"use1"};
constexpr Flag lanternLit{"use2"};
constexpr Flag chestOpen{"use3"};
constexpr Flag firstBellHung{"use", 4};
constexpr Flag jackSprung{"use8"};
constexpr Flag firstFigurePlaced{"use", 9};
constexpr Flag beamSawn{"use12"};
constexpr Flag redThreaded{"use13"};
constexpr Flag redStitched{"use14"};
constexpr Flag greenThreaded{"use15"};
constexpr Flag greenStitched{"use16"};
constexpr Flag firstGlassFilled{"use", 17};
constexpr Flag firstGlassLit{"use", 21};

constexpr Flag lanternCupboardOpen{"open1"};
constexpr Flag bellCupboardOpen{"open2"};
constexpr Flag glassCupboardOpen{"open3"};
constexpr Flag stitchCupboardOpen{"open4"};
constexpr Flag cabinetOpen{"open5"};
constexpr Flag needleCaseOpen{"open6"};
constexpr Flag bigDollOpen{"open7"};
constexpr Flag middleDollOpen{"open8"};
// The small doll is "open13", not "open9", because the present's four wrappings take "open9" to
// "open12".
constexpr Flag smallDollOpen{"open13"};
constexpr Flag firstWrappingOff{"open", 9};
constexpr int wrappingCount = 4;

constexpr std::string_view stitchCupboard = "zoom5";
constexpr std::string_view lanternCupboard = "zoom10";
constexpr std::string_view bellCupboard = "zoom14";
constexpr std::string_view glassCupboard = "zoom16";

// The sampler's row calls hoopSpent and the row of the lit glasses calls glassesSpent, each after
// setting its cupboard's flag and before going to that cupboard.
constexpr Hook hoopSpent{"freefun1"};
constexpr Hook glassesSpent{"freefun2"};

/// Lies over everything, the open panel included, while the needle is at work.
constexpr const char* stitchingBlocker = "stop_mc";

[[nodiscard]] LevelRules rules();
[[nodiscard]] std::map<std::string_view, FrameTable> clips();
[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level5
