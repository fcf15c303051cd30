#pragma once

#include "puzzles/games.h"
#include "puzzles/table.h"
#include "scene/level_rules.h"

/// Level 7, in two rooms behind a lettered door; docs/levels/level7.md tells the story.
namespace kelvaro::level7 {

// The five letters that spell the first door's word, and what the second room hides.
constexpr Item treeLetter{1};
constexpr Item trowel{2};
constexpr Item sandLetter{3};
constexpr Item shelfLetter{5};
constexpr Item bellKey{6};
constexpr Item swapClue{7};
constexpr Item blueCase{8};
constexpr Item giftKey{9};
constexpr Item bagKey{10};
constexpr Item cupboardKey{11};
constexpr Item bundle{12};
constexpr Item clockClue{13};
constexpr Item tilesClue{14};
constexpr Item doorKey{15};
constexpr Item latchKey{16};

/// Two alike letters under one icon that counts them.
constexpr Pieces twinLetters{.item = Item{4},
                             .count = 2,
                             .clipPrefix = "letter",
                             .firstPiece = {"l", 4},
                             .counter = "ggcout",
                             .complete = {"ggvar"},
                             .shown = Pieces::CountIn{"let_txt"}};

constexpr Target sandPatch{1};
constexpr Target blueBoxLock{2};
constexpr Target giftBoxLock{3};
constexpr Target bagLock{4};
constexpr Target cupboardLock{5};
constexpr Target exitDoorLock{6};
constexpr Target exitLatch{7};
/// The first door's five letter slots, left to right, take targets 8 to 12.
constexpr Target firstLetterSlot{8};
constexpr int letterSlots = 5;

constexpr Flag sandDug{"use1"};
constexpr Flag blueBoxOpened{"use2"};
constexpr Flag giftBoxOpened{"use3"};
constexpr Flag bagOpened{"use4"};
constexpr Flag cupboardOpened{"use5"};
constexpr Flag exitDoorUnlocked{"use6"};
constexpr Flag latchLifted{"use7"};
constexpr Flag firstLetterPlaced{"use", 8};

constexpr Flag treeSearched{"ph1"};
constexpr Flag penguinTurned{"ph2"};
constexpr Flag bellRung{"ph3"};
constexpr Flag swapClueSeen{"ph5"};
constexpr Flag giftLidLifted{"ph6"};
constexpr Flag bundleUntied{"ph7"};
constexpr Flag clockClueSeen{"ph8"};
constexpr Flag tilesClueSeen{"ph9"};
constexpr Flag exitDoorAjar{"ph11"};

constexpr Flag clockSet{"openclock"};
constexpr Flag rightTilesLit{"openmatch"};
constexpr Flag tilesSwapped{"openswap1"};

/// The tile picture: the ten tiles round its edge must come to these frames, the six inside may lie as they will.
inline const Answer tilePicture{7, 8,        9,        10,       6, anyFrame, anyFrame, anyFrame,
                                5, anyFrame, anyFrame, anyFrame, 4, 1,        2,        3};
/// The six inside tiles, as the player left them, are kept here for the cupboard's picture.
constexpr const char* swappedTiles = "i";
inline const std::vector<int> freeTiles{6, 7, 8, 10, 11, 12};

constexpr std::string_view firstRoom = "bg1";
constexpr std::string_view secondRoom = "s1";
constexpr std::string_view tree = "s2";
constexpr std::string_view sandbox = "s4";
constexpr std::string_view penguin = "s6";
constexpr std::string_view firstDoor = "s7";
constexpr std::string_view letterSlotsView = "s8";
constexpr std::string_view bell = "s9";
constexpr std::string_view beyondTheBell = "s10";
constexpr std::string_view boxCupboard = "s11";
constexpr std::string_view tileSwap = "s13";
constexpr std::string_view giftBox = "s16";
constexpr std::string_view redBag = "s17";
constexpr std::string_view cupboard = "s18";
constexpr std::string_view cupboardDoor = "s19";
constexpr std::string_view clockPuzzle = "s21";
constexpr std::string_view rightTiles = "s22";
constexpr std::string_view exitDoor = "s23";
constexpr std::string_view exitDoorKeyhole = "s24";
constexpr std::string_view exitDoorLatch = "s25";

constexpr Hook clockSpent{"freefun1"};
constexpr Hook rightTilesSpent{"freefun2"};
constexpr Hook swapSpent{"freefun3"};

[[nodiscard]] LevelRules rules();
[[nodiscard]] std::map<std::string_view, FrameTable> clips();
[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level7
