// The cast of Father Christmas's post office: items, targets, steps and views, under its drawing's names.

#pragma once

#include "puzzles/games.h"
#include "puzzles/table.h"
#include "scene/level_rules.h"

/// Father Christmas's post office; docs/levels/level7.md tells the story.
namespace kelvaro::level7 {

// The wooden letters of the name board, and what the sorting room hides.
constexpr Item letterS{1};
constexpr Item sandScoop{2};
constexpr Item letterN{3};
constexpr Item letterT{5};
constexpr Item tinKey{6};
constexpr Item christmasCard{7};
constexpr Item blueTin{8};
constexpr Item scissors{9};
constexpr Item pincers{10};
constexpr Item goldPenny{11};
constexpr Item redEnvelope{12};
constexpr Item clockCard{13};
constexpr Item punchedCard{14};
constexpr Item doorKey{15};
constexpr Item snowShovel{16};

/// The two letters A, under one icon that counts them.
constexpr Pieces lettersA{.item = Item{4},
                          .count = 2,
                          .clipPrefix = "letter",
                          .firstPiece = {"l", 4},
                          .counter = "ggcout",
                          .complete = {"ggvar"},
                          .shown = Pieces::CountIn{"let_txt"}};

constexpr Target buriedLetter{1};
constexpr Target tinKeyhole{2};
constexpr Target parcelString{3};
constexpr Target sackWire{4};
constexpr Target coinSlot{5};
constexpr Target loadingDoorKeyhole{6};
constexpr Target snowWall{7};
/// The five sockets of the door's name board, left to right, are targets 8 to 12.
constexpr Target firstSocket{8};
constexpr int sockets = 5;

constexpr Flag sandDug{"use1"};
constexpr Flag tinOpened{"use2"};
constexpr Flag stringCut{"use3"};
constexpr Flag sackOpened{"use4"};
constexpr Flag pennyPosted{"use5"};
constexpr Flag loadingDoorUnlocked{"use6"};
constexpr Flag snowDugThrough{"use7"};
constexpr Flag firstLetterIn{"use", 8};

constexpr Flag boughLifted{"ph1"};
constexpr Flag beakOpened{"ph2"};
constexpr Flag bellRung{"ph3"};
constexpr Flag swapClueSeen{"ph5"};
constexpr Flag parcelLidOff{"ph6"};
constexpr Flag sealBroken{"ph7"};
constexpr Flag clockClueSeen{"ph8"};
constexpr Flag tilesClueSeen{"ph9"};
constexpr Flag loadingDoorOpen{"ph11"};

constexpr Flag clockSet{"openclock"};
constexpr Flag rightTilesLit{"openmatch"};
constexpr Flag tilesSwapped{"openswap1"};

/// The tile picture: the ten tiles round its edge must come to these frames, the six inside may lie as they will.
inline const Answer tilePicture{7, 8,        9,        10,       6, anyFrame, anyFrame, anyFrame,
                                5, anyFrame, anyFrame, anyFrame, 4, 1,        2,        3};
/// The six inside tiles, as the player left them, are kept here for the automaton's picture.
constexpr const char* swappedTiles = "i";
inline const std::vector<int> freeTiles{6, 7, 8, 10, 11, 12};

constexpr std::string_view frontHall = "bg1";
constexpr std::string_view sortingRoom = "s1";
constexpr std::string_view tree = "s2";
constexpr std::string_view fireBucket = "s4";
constexpr std::string_view penguin = "s6";
constexpr std::string_view firstDoor = "s7";
constexpr std::string_view nameBoard = "s8";
constexpr std::string_view bell = "s9";
constexpr std::string_view bellShelf = "s10";
constexpr std::string_view tileCupboard = "s11";
constexpr std::string_view tileDoor = "s13";
constexpr std::string_view parcel = "s16";
constexpr std::string_view mailSack = "s17";
constexpr std::string_view automaton = "s18";
constexpr std::string_view automatonSlot = "s19";
constexpr std::string_view officeClock = "s21";
constexpr std::string_view lampCabinet = "s22";
constexpr std::string_view loadingDoor = "s23";
constexpr std::string_view lockPlate = "s24";
constexpr std::string_view doorwaySnow = "s25";

constexpr Hook clockSpent{"freefun1"};
constexpr Hook rightTilesSpent{"freefun2"};
constexpr Hook swapSpent{"freefun3"};

[[nodiscard]] LevelRules rules();
[[nodiscard]] std::map<std::string_view, FrameTable> clips();
[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level7
