// The cast of the sweet shop after closing: items, targets, steps and views, under its drawing's names.

#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// The sweet shop after closing; docs/levels/level2.md tells the story.
namespace kelvaro::level2 {

// The numbers jump from 10 to 14, so an item's number can't be taken from its place in this list.
constexpr Item logBasket{1};
constexpr Item ornamentBox{2};
constexpr Item pear{3};
constexpr Item strawberry{4};
constexpr Item banana{5};
constexpr Item wateringCan{6};
constexpr Item toffeeKnife{7};
constexpr Item glassBird{8};
constexpr Item glassIcicle{9};
constexpr Item glassHeart{10};
constexpr Item note{14};
constexpr Item heartKey{15};
constexpr Item logs{16};

constexpr Target amaryllis{.name = "flower_hit"};
constexpr Target casketKeyhole{.name = "gift_hit"};
constexpr Target shutterCord{.name = "knife_hit"};
// Three names for one fire. The digit starts with the second, so counting up from a prefix would
// not find this one: "fire_hit" has no 0.
constexpr Target coldGrate{.name = "fire_hit"};
constexpr Target firstFlames{.name = "fire_hit1"};
constexpr Target goodFire{.name = "fire_hit2"};

constexpr Flag jarsSeen{"a1"};
constexpr Flag dresserDrawerOpen{"a2"};
constexpr Flag printSeen{"a3"};
constexpr Flag standUnlocked{"a4"};
constexpr Flag treeTurned{"a5"};
constexpr Flag cupboardOpen{"a9"};
constexpr Flag amaryllisInBloom{"a13"};
constexpr Flag noteRead{"a14"};
constexpr Flag clockSet{"a15"};
constexpr Flag clockDoorOpen{"a16"};
constexpr Flag casketOpen{"a17"};
constexpr Flag cabinetDrawerOpen{"a21"};
constexpr Flag firstLogAlight{"a25"};
constexpr Flag secondLogAlight{"a26"};
constexpr Flag knifeFree{"a27"};
constexpr Flag shuttersOpen{"a28"};
// Stands for a29; adding 1 and 2 gives a30 and a31. Raising coneCount to 4 would take in a32 as
// well.
constexpr Flag firstConeTipped{"a", 29}; ///< And the next two, one a cone.
constexpr int coneCount = 3;
// A use and its outcome have separate flags: watered is b1 but in bloom is a13, and the cord is
// cut at b6 but the shutters are open at a28. Setting one does not set the other.
constexpr Flag amaryllisWatered{"b1"};
constexpr Flag casketUnlocked{"b2"};
constexpr Flag firstLogLaid{"b3"};
constexpr Flag secondLogLaid{"b4"};
constexpr Flag thirdLogLaid{"b5"};
constexpr Flag cordCut{"b6"};

// Only the key, not the tally. These three are plain pointers, so == between them compares
// addresses, not text.
constexpr const char* conesTipped = "c_count";
constexpr const char* ornamentOrder = "array1";
constexpr const char* fruitOrder = "array2";

constexpr std::string_view mainView = "bg1";
constexpr std::string_view mantelClock = "z1";
constexpr std::string_view chair = "z2";
constexpr std::string_view dresserShelves = "z3";
constexpr std::string_view jars = "z4";
constexpr std::string_view dresserLock = "z5";
constexpr std::string_view dresserDrawer = "z6";
constexpr std::string_view print = "z7";
constexpr std::string_view tree = "z8";
constexpr std::string_view cupboard = "z9";
constexpr std::string_view cupboardLock = "z10";
constexpr std::string_view amaryllisPot = "z11";
// No view here is named z13 or z14, which leaves room for one a cone; a fourth counted on from
// here would run into the casket's z15.
constexpr std::string_view firstCone = "z12";
constexpr std::string_view casket = "z15";
constexpr std::string_view cabinetDrawer = "z16";
constexpr std::string_view fireplace = "z17";
constexpr std::string_view window = "z18";
constexpr std::string_view shutters = "z19";
constexpr std::string_view street = "z20";
constexpr std::string_view standLock = "z21";
constexpr std::string_view clockFace = "z22";
constexpr std::string_view cabinetLock = "z23";
constexpr std::string_view treeBack = "z24";

/// Takes away whatever has been used up.
constexpr Hook moveinventory{"moveinventory"};

[[nodiscard]] LevelRules rules();
// The map's keys don't own their text, so each must view characters that outlive the map, as
// string literals do.
[[nodiscard]] std::map<std::string_view, FrameTable> clips();
[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level2
