// The cast of the miners' village under the mountain: items, targets, steps and views, under its drawing's names.

#pragma once

#include "puzzles/table.h"
#include "scene/level_rules.h"

/// Level 9, five large pictures that a camera looks into; docs/levels/level9.md tells the story.
namespace kelvaro::level9 {

// Ids are spelt out and not consecutive: 7 and 10 belong to the buttons and the steels below, so a
// new item must keep clear of those two as well.
constexpr Item lightsBox{1};
constexpr Item passageKey{2};
constexpr Item plug{3};
constexpr Item houseKey{4};
constexpr Item battery{5};
constexpr Item lampKey{6};
constexpr Item wayOutKey{8};
constexpr Item wheelKey{9};
constexpr Item secondFigureKey{11};
constexpr Item fittingBulb{12};
constexpr Item rodCase{13};
constexpr Item snowmanKey{14};
constexpr Item snowmanGift{15};
constexpr Item fourthFigureKey{17};
constexpr Item rodKey{18};
// The highest item id here. In the star-gazer's tower itemCount equals the highest id, 17, so an
// item added beyond this one bears on that count too.
constexpr Item doorKey{19};

/// Four buttons for the way out's four hands, and four steels that wake the four figures, each under one icon that
/// counts them.
constexpr Pieces buttons{.item = Item{7},
                         .count = 4,
                         .clipPrefix = "button",
                         .firstPiece = {"k", 7},
                         .counter = "ggcout",
                         .complete = {"ggvar"},
                         .shown = Pieces::CountIn{"butt_txt"}};
// The counter and the completion flag differ from those of the buttons by a single letter, gcout
// against ggcout and gvar against ggvar. Mixing them up would tie one set's progress to the
// other's.
constexpr Pieces steels{.item = Item{10},
                        .count = 4,
                        .clipPrefix = "steels",
                        .firstPiece = {"l", 10},
                        .counter = "gcout",
                        .complete = {"gvar"},
                        .shown = Pieces::CountIn{"steel_txt"}};

constexpr Target lightsSocket{1};
constexpr Target plugSocket{2};
constexpr Target lampLock{3};
constexpr Target houseLock{4};
constexpr Target passageLock{5};
// Takes ids 6 to 9, figure i counted from 0 being firstFigure + i, which is why the next lock
// starts at 10.
constexpr Target firstFigure{6}; ///< And the three after it.
constexpr Target wheelLock{10};
constexpr Target secondFigureLock{11};
constexpr Target fittingSocket{12};
constexpr Target snowmanLock{13};
constexpr Target fourthFigureLock{14};
constexpr Target rodLock{15};
constexpr Target wayOutLock{16};
constexpr Target doorLock{17};
// The hands take 18 to 21, so a fifth would run into the snowman's hollow at 22.
constexpr Target firstHand{18}; ///< And the three after it.
constexpr Target snowmanHollow{22};
constexpr int figures = 4;
constexpr int hands = 4;

// Each use flag carries the number of its target: lampLock is 3 and lampOpened is use3.
// Renumbering a target means renumbering its flag.
constexpr Flag lightsStarted{"use1"};
constexpr Flag plugIn{"use2"};
constexpr Flag lampOpened{"use3"};
constexpr Flag houseOpened{"use4"};
constexpr Flag passageOpened{"use5"};
// Prefix and number stand apart so that an offset can be added, in step with the target: for the
// third figure, firstFigure + 2 is 8 and firstFigureWoken + 2 is use8.
constexpr Flag firstFigureWoken{"use", 6};
constexpr Flag wheelShown{"use10"};
constexpr Flag secondFigureOpened{"use11"};
constexpr Flag fittingBulbIn{"use12"};
constexpr Flag snowmanOpened{"use13"};
constexpr Flag fourthFigureOpened{"use14"};
constexpr Flag rodTurned{"use15"};
constexpr Flag wayOutOpened{"use16"};
constexpr Flag doorUnlocked{"use17"};
constexpr Flag firstHandFilled{"use", 18};
constexpr Flag snowmanGiftGiven{"use22"};

constexpr Flag snowmanToyTapped{"ph1"};
constexpr Flag snowmanToyTurned{"ph2"};
constexpr Flag binSearched{"ph3"};
constexpr Flag mountainSearched{"ph4"};
constexpr Flag lightsClicked{"ph5"};
constexpr Flag lampLit{"ph6"};
constexpr Flag gearTurned{"ph7"};
// The taps on the four figures are ph8, ph11, ph14 and ph15, so unlike the woken flags they can't
// be reached by adding an index to the first.
constexpr Flag firstFigureTapped{"ph8"};
constexpr Flag secondFigureTapped{"ph11"};
constexpr Flag switchedOn{"ph12"};
constexpr Flag thirdFigureTapped{"ph14"};
constexpr Flag fourthFigureTapped{"ph15"};
constexpr Flag rodsTapped{"ph16"};
constexpr Flag doorsOpened{"ph17"};
constexpr Flag lastSnowmanTapped{"phm"};
constexpr Flag snowmanToyPlayed{"toc"};

constexpr Flag firstSymbolClueSeen{"clg1"};
constexpr Flag secondSymbolClueSeen{"clg2"};
constexpr Flag symbolLockOpen{"opensymbol"};
// Another name for ph12, not a flag of its own: whatever sets or tests switchedOn does the same to
// this clue.
constexpr Flag colourClueSeen = switchedOn;
constexpr Flag colourLockOpen{"opencolors"};
// Likewise the same flag as use22, so the clue counts as seen once the gift is given.
constexpr Flag buttonsClueSeen = snowmanGiftGiven;
constexpr Flag buttonsPressed{"opencount"};
constexpr Flag wordClueSeen{"clg3"};
constexpr Flag wordSpelt{"openrod"};

constexpr std::string_view outside = "bg1";
constexpr std::string_view passage = "s1";
constexpr std::string_view figuresHall = "s2";
constexpr std::string_view wayOut = "s3";
constexpr std::string_view lastSnowman = "s4";

[[nodiscard]] LevelRules rules();
// The keys are views that own no text, so each must point to characters that outlive the map, as
// string literals do.
[[nodiscard]] std::map<std::string_view, FrameTable> clips();
[[nodiscard]] std::vector<PuzzleRow> puzzles();

} // namespace kelvaro::level9
