#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// Level 8; docs/levels/level8.md tells the story.
namespace kelvaro::level8 {

constexpr Item ballsKeepsake{1};
constexpr Item photograph{2};
constexpr Item sofaBox{3};
constexpr Item bagKey{4};
constexpr Item bag{5};
constexpr Item cardBox{6};
constexpr Item blueBoxKey{7};
constexpr Item casket{8};
constexpr Item clueCard{17};

/// The eight pieces of the circle board: two from the casket, six from behind the window.
constexpr Item firstBoardPiece{9};
constexpr Item firstWindowPiece{11};
constexpr int boardSlots = 8;

constexpr Target pictureFrame{1};
constexpr Target bagLock{2};
constexpr Target blueBoxLock{3};
constexpr Target firstBoardSlot{4}; ///< And the next seven, one a slot of the board.

constexpr Flag numberClueSeen{"use1"};
constexpr Flag bagUnlocked{"use2"};
constexpr Flag blueBoxUnlocked{"use3"};
constexpr Flag firstSlotFilled{"use", 4};

constexpr Flag ballOpened{"ph1"};
constexpr Flag keepsakeOpened{"ph2"};
constexpr Flag sofaSearched{"ph3"};
constexpr Flag sofaBoxLidUp{"ph4"};
constexpr Flag treeShaken{"ph5"};
constexpr Flag cardBoxLidUp{"ph7"};
constexpr Flag casketOpened{"ph8"};
constexpr Flag casketFloorUp{"ph11"};
constexpr Flag swapClueSeen{"ph12"};

constexpr Flag numberLockOpen{"opennumber"};
constexpr Flag cardsMatched{"openmatch"};
constexpr Flag windowSwapped{"openswap"};
constexpr Flag picturesInOrder{"opendrag"};

/// Where the matched cards are kept, card by card, for their solved picture.
constexpr const char* matchedCards = "i";
/// What each slot of the circle board shows, slot by slot, and how many are filled.
constexpr const char* boardSlotShows = "myvar";
constexpr const char* piecesPlaced = "mcc";

constexpr std::string_view start = "bg1";
constexpr std::string_view sofaSide = "s1";
constexpr std::string_view windowSide = "s2";
constexpr std::string_view blueBall = "s3";
constexpr std::string_view pictureOnTheWall = "s4";
constexpr std::string_view sofa = "s5";
constexpr std::string_view treeAndSofa = "s8";
constexpr std::string_view blueBox = "s13";
constexpr std::string_view window = "s15";
constexpr std::string_view circleBoard = "s18";
constexpr std::string_view behindCircle = "s19";
constexpr std::string_view windowPanes = "s20";

constexpr Hook windowSpent{"freefun1"};

[[nodiscard]] LevelRules rules();
[[nodiscard]] std::map<std::string_view, FrameTable> clips();
[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level8
