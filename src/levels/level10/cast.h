// The cast of level 10: items, targets, steps and views, under its drawing's names.

#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

#include <array>

/// Level 10; docs/levels/level10.md tells the story.
namespace kelvaro::level10 {

// The items, by what they are used on

constexpr Item flowerBulb{1};    ///< The flowerpot.
constexpr Item giftRibbon{2};    ///< The gift's second slot; in the book.
constexpr Item latchKey{3};      ///< The case in the cupboard.
constexpr Item bottleKey{4};     ///< The bottle; under the cap.
constexpr Item thirdPlug{5};     ///< The socket box's third socket.
constexpr Item airPump{6};       ///< The balloon.
constexpr Item sackKnife{7};     ///< The sack.
constexpr Item starCharm{8};     ///< The jack-in-the-box; in the star box.
constexpr Item boxKey{9};        ///< The little box; in the drawer.
constexpr Item firstLockKey{10}; ///< The box's first lock; in the shopping bag.
constexpr Item firstBearEye{11}; ///< The bear's first slot; in the pot.
constexpr Item secondPlug{12};   ///< Behind the medicine chest.
constexpr Item secondLockKey{13};
constexpr Item giftCard{14};     ///< Its picture shows where the gift's three things go.
constexpr Item thirdLockKey{15}; ///< In the basket.
constexpr Item teddyBear{16};
constexpr Item redBox{17};
constexpr Item firstPlug{18};
constexpr Item treeStar{19}; ///< Crowns the Christmas tree.
constexpr Item giftBell{20}; ///< The gift's third slot; in the red box.
constexpr Item boxCard{21};  ///< Its picture shows which key opens which of the box's locks.
constexpr Item giftDoll{22}; ///< The gift's first slot; from the jack-in-the-box.
constexpr Item secondBearEye{23};
constexpr Item thirdBearEye{24};
constexpr Item sack{25};
constexpr Item candle{26};
constexpr Item matches{27}; ///< Lights the candle and the fire.
constexpr Item logs{28};
constexpr Item kindling{29};
constexpr Item doorKey{30};

// What they are used on

constexpr Target flowerpot{.name = "fpot_mc"};
constexpr Target cupboardCase{.name = "pclose_mc"};
constexpr Target bottle{.name = "gbot_mc"};
constexpr Target christmasTree{.name = "ctree_mc"};
constexpr Target littleBoxLock{.name = "lbox1_mc"};
constexpr Target jackInTheBox{.name = "yac_mc"};
constexpr Target balloon{.name = "balon_mc"};
constexpr Target fireplace{.name = "firebox_mc"};
constexpr Target candlestick{.name = "cand_mc"};
constexpr Target frontDoor{.name = "fdoor_mc"};
constexpr Target sackTie{.name = "sack_mc"};
/// Each takes its own item of three: the plugs, the gift's things, the box's keys and the bear's eyes.
using Three = std::array<Target, 3>;
constexpr Three sockets{{{.name = "s1"}, {.name = "s2"}, {.name = "s3"}}};
constexpr Three giftSlots{{{.name = "g1"}, {.name = "g2"}, {.name = "g3"}}};
constexpr Three boxLocks{{{.name = "jj1"}, {.name = "jj2"}, {.name = "jj3"}}};
constexpr Three bearSlots{{{.name = "e1"}, {.name = "e2"}, {.name = "e3"}}};

// The steps of the room

constexpr Flag capOff{"a1"};
constexpr Flag basketOpen{"a2"};
constexpr Flag giftBagOpen{"a3"};
constexpr Flag shoppingBagOpen{"a4"};
constexpr Flag punchBowlLifted{"a5"};
constexpr Flag firstBoxLockOpen{"a", 6}; ///< Then the second and the third.
constexpr Flag redBoxOpen{"a9"};
constexpr Flag bigLockOpen{"a10"};
constexpr Flag caseUnlatched{"a11"};
constexpr Flag bulbPlanted{"a12"};
constexpr Flag medicineChestOpen{"a13"};
constexpr Flag firstPlugIn{"a", 14}; ///< Then the second and the third.
constexpr Flag socketsLit{"a17"};
constexpr Flag drawerGate{"a18"}; ///< The tree crowned with its star.
constexpr Flag drawerLockOpen{"a20"};
constexpr Flag littleBoxOpen{"a21"};
constexpr Flag starLockOpen{"a22"};
constexpr Flag jackSprung{"a23"};
constexpr Flag firstGiftSlotFilled{"a", 24}; ///< Then the second and the third.
constexpr Flag giftComplete{"a27"};
constexpr Flag potLidOff{"a28"};
constexpr Flag balloonPumped{"a29"};
constexpr Flag bottleOpen{"a30"};
constexpr Flag firstEyeIn{"a", 31}; ///< Then the second and the third.
constexpr Flag bearOpen{"a34"};
constexpr Flag candleSet{"a35"};
constexpr Flag candleLit{"a36"};
constexpr Flag tilesTurned{"a37"};
constexpr Flag sackCut{"a38"};
constexpr Flag logsLaid{"a39"};
constexpr Flag kindlingLaid{"a40"};
constexpr Flag numberClueSeen{"a41"}; ///< The fire lit.
constexpr Flag numberLockOpen{"a43"};
constexpr Flag doorUnlocked{"a44"};
constexpr Flag bookRead{"a45"};
constexpr Flag starLockClueSeen{"p2"};
constexpr Flag giftCardRead{"p3"};
constexpr Flag bigLockClueSeen{"p4"};
constexpr Flag boxCardRead{"p6"};
constexpr Flag levelStarted{"game"};

// The views

constexpr std::string_view hall = "s1";
constexpr std::string_view fireside = "s2";
constexpr std::string_view drawer = "s3";
constexpr std::string_view book = "s4";
constexpr std::string_view flowerpotClose = "s5";
constexpr std::string_view cupboard = "s6";
constexpr std::string_view potClose = "s7";
constexpr std::string_view socketBox = "s8";
constexpr std::string_view giftBag = "s9";
constexpr std::string_view treeClose = "s10";
constexpr std::string_view starBox = "s11";
constexpr std::string_view littleBox = "s12";
constexpr std::string_view tileCabinet = "s13";
constexpr std::string_view starClue = "s14";
constexpr std::string_view armchair = "s15";
constexpr std::string_view jackClose = "s16";
constexpr std::string_view basket = "s17";
constexpr std::string_view shoppingBag = "s18";
constexpr std::string_view sideTable = "s19";
constexpr std::string_view giftClose = "s20";
constexpr std::string_view balloonClose = "s21";
constexpr std::string_view fireClose = "s22";
constexpr std::string_view windowSill = "s23";
constexpr std::string_view doorClose = "s24";
constexpr std::string_view punchBowl = "s25";
constexpr std::string_view capClose = "s26";
constexpr std::string_view landing = "ss27"; ///< Where the balloon rises to.
constexpr std::string_view candleClose = "s28";

/// A mere picture of the item in a view, "sobj" and its number, hidden once the item is taken.
[[nodiscard]] Phrase depictionOf(Item item);

[[nodiscard]] LevelRules rules();
[[nodiscard]] std::map<std::string_view, FrameTable> clips();
[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level10
