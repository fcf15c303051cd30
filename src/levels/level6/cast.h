// The cast of the toymaker's workshop: items, targets, steps and views, under its drawing's names.

#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// The toymaker's workshop; docs/levels/level6.md tells the story.
namespace kelvaro::level6 {

// Gives the level's items, targets, flags, views and hooks one shared set of constants, so that
// the clip tables, puzzle rows and rules meet on the same names. A flag is often set in one of
// these and read in another: a puzzle row sets numberLockOpen, and the view entries read it. The
// numbers and strings are identities, not labels, so changing one changes what it refers to. The
// item ids run to 13, with 6 and 11 taken by the two sets of pieces.
constexpr Item redTin{1};
constexpr Item carousel{2};
constexpr Item windingKey{3};
constexpr Item slip{4};
constexpr Item photoCase{5};
constexpr Item matchbox{7};
constexpr Item match{8};
constexpr Item toyTrain{9};
constexpr Item giltMoon{10};
constexpr Item notebook{12};
constexpr Item childsLetter{13};

/// Ten red buttons, and four brass lever switches, each set under one icon that counts them.
constexpr Pieces buttons{.item = Item{6},
                         .count = 10,
                         .clipPrefix = "button",
                         .firstPiece = {"k", 6},
                         .counter = "ggcout",
                         .complete = {"ggvar"},
                         .shown = Pieces::CountIn{"butt_txt"}};
// Piece i is marked by the flag numbered 11 + i, so the four switches use l11 to l14. The counter
// and the complete flag differ from those of the buttons, which keeps the two counts apart.
constexpr Pieces switches{.item = Item{11},
                          .count = 4,
                          .clipPrefix = "swittch",
                          .firstPiece = {"l", 11},
                          .counter = "gcout",
                          .complete = {"gvar"},
                          .shown = Pieces::CountIn{"swit_txt"}};

constexpr Target windingSocket{1};
constexpr Target coldKindling{2};
constexpr Target crescentHollow{3};
// The ten places take targets 4 to 13, which is why the lever slots begin at 14; an eleventh place
// would run into them.
constexpr Target firstButtonPlace{4};
constexpr Target firstLeverSlot{14};

// A use flag carries the number of its target: use1 belongs to target 1, and the last lever slot,
// target 17, to use17.
constexpr Flag keyWound{"use1"};
constexpr Flag stoveLit{"use2"};
constexpr Flag moonInTheSky{"use3"};
constexpr Flag firstButtonSewn{"use", 4};
constexpr Flag firstSwitchIn{"use", 14};

constexpr Flag tinOpen{"ph1"};
constexpr Flag slipRead{"ph2"};
constexpr Flag photoSeen{"ph3"};
constexpr Flag matchboxUntied{"ph4"};
constexpr Flag trayHalfOut{"ph5"};
constexpr Flag trayOut{"ph6"};
constexpr Flag cloudAside{"ph7"};
constexpr Flag lockBoxLidUp{"ph8"};
constexpr Flag notebookRead{"ph9"};
constexpr Flag bookOpened{"ph11"};
// Set by entering the view of the drawing, not by a tap; the route puzzle names it as its
// condition.
constexpr Flag drawingSeen{"ph12"};
constexpr Flag walnutOpened{"ph13"};
constexpr Flag bellRung{"ph14"};
constexpr Flag letterRead{"ph15"};

// The seven flags from here to reelsHeld are set by the puzzle rows when solved, one for each row.
constexpr Flag mapSwungOpen{"opendraw"};
constexpr Flag numberLockOpen{"opennumber"};
constexpr Flag cardsMatched{"openmatch"};
constexpr Flag wagonLockOpen{"openshape"};
constexpr Flag clockSet{"openclock"};
constexpr Flag blocksInOrder{"openmatch1"};
constexpr Flag reelsHeld{"openbutt"};

/// Where the matched cards and the swapped blocks are kept, piece by piece, for their solved pictures.
constexpr const char* matchedCards = "ii";
constexpr const char* swappedBlocks = "i";

// The main view, from which benchEnd and the window's own close views hang. Views such as s17 and
// s20 have no constant and appear as plain strings in the rules.
constexpr std::string_view windowEnd = "bg1";
constexpr std::string_view benchEnd = "s1";
constexpr std::string_view childsDrawing = "s3";
constexpr std::string_view villageMap = "s4";
constexpr std::string_view toolRack = "s43";
constexpr std::string_view tallCupboard = "s7";
constexpr std::string_view clockAndTable = "s11";
constexpr std::string_view cuckooClock = "s13";
constexpr std::string_view stove = "s14";
constexpr std::string_view benchCupboard = "s15";
constexpr std::string_view windowToy = "s16";
constexpr std::string_view tree = "s19";
constexpr std::string_view books = "s21";
constexpr std::string_view yellowCabinet = "s23";
constexpr std::string_view buttonCard = "s25";
constexpr std::string_view backDoor = "s26";
constexpr std::string_view lockBox = "s29";
constexpr std::string_view coatByTheDoor = "s30";
constexpr std::string_view mapPuzzle = "s31";
constexpr std::string_view numberWheels = "s32";
constexpr std::string_view wagonWindows = "s33";

// Five puzzles call a hook to remove the item that held their clue. The route and the cards call
// none.
constexpr Hook numberLockSpent{"freefun1"};
constexpr Hook wagonLockSpent{"freefun2"};
constexpr Hook reelsSpent{"freefun3"};
constexpr Hook blocksSpent{"freefun4"};
constexpr Hook clockSpent{"freefun5"};

[[nodiscard]] LevelRules rules();
[[nodiscard]] std::map<std::string_view, FrameTable> clips();
[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level6
