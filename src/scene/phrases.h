// The vocabulary in which levels write their views, uses and frame tables.

#pragma once

#include "scene/level_rules.h"

/// The words in which views, use rules and frame tables are written. A child is named from the clip whose script it
/// is, by a dotted path, and is skipped where the current frame doesn't have it.
namespace kelvaro::phrases {

using namespace std::chrono_literals;

// Conditions

[[nodiscard]] Condition taken(Item item);
[[nodiscard]] Condition showing(std::string_view view);
/// This flag and the following ones of its family.
[[nodiscard]] Condition allSet(Flag first, int count);
/// A counter of the level, 0 until something counts.
[[nodiscard]] Condition counted(std::string counter, int count);
/// A child, from where the rule runs, shows that frame.
[[nodiscard]] Condition atFrame(std::string child, int frame);

// Putting phrases together

[[nodiscard]] Phrase when(Condition condition, Script then, Script otherwise = {});
/// The first time that the condition is found to hold, which the guard remembers.
[[nodiscard]] Phrase once(Flag guard, const Condition& condition, Script then);
/// For 0, 1, ... count - 1.
[[nodiscard]] Phrase each(int count, const std::function<Phrase(int)>& phrase);
/// Later, unless the clip is gone by then.
[[nodiscard]] Phrase after(Time delay, Script then);
/// Done to the level instead of this clip.
[[nodiscard]] Phrase onLevel(Script script);
/// Done to a child, if it is there.
[[nodiscard]] Phrase onChild(std::string child, Script script);
[[nodiscard]] Phrase onIcon(Item item, Script script);
[[nodiscard]] Phrase set(Flag flag);
/// For the few steps that a room can undo.
[[nodiscard]] Phrase clear(Flag flag);
[[nodiscard]] Phrase count(std::string counter, int by = 1);
[[nodiscard]] Phrase resetCount(std::string counter);
/// Keeps a number under that name, as a puzzle keeps a stored layout, for a picture to be redrawn from.
[[nodiscard]] Phrase store(std::string name, int value);

// Moving clips

extern const Phrase hold;
[[nodiscard]] Phrase frame(int frame);
/// On to the next frame after a delay.
[[nodiscard]] Phrase step(Time delay);
/// On to the next frame at once, and on the last one nowhere.
extern const Phrase nextFrame;
[[nodiscard]] Phrase send(std::string child, int frame);
[[nodiscard]] Phrase play(std::string child, int fromFrame);
[[nodiscard]] Phrase place(std::string child, Point position);
[[nodiscard]] Phrase tween(std::string child, Tween tween, Script onComplete = {});
[[nodiscard]] Phrase show(std::string child);
[[nodiscard]] Phrase hide(std::string child);
[[nodiscard]] Phrase hideIf(Condition condition, std::string child);
[[nodiscard]] Phrase passThrough(std::string child);

struct Milestone {
    Condition reached;
    int frame;
};
/// Sends a child to the frame of each step that is done, in turn, so that the last one wins.
[[nodiscard]] Phrase restore(const std::string& child, const std::vector<Milestone>& milestones);

// Wiring children

/// The child named after the item can be taken, or is hidden if it has been.
[[nodiscard]] Phrase pickUp(Item item);
[[nodiscard]] Phrase pickUpPieces(const Pieces& pieces);
[[nodiscard]] Phrase pickUpPiece(const Pieces& pieces, int piece);
/// Hides a mere picture of the item, named as its pick-up clip is, once the item is taken.
[[nodiscard]] Phrase pictureOf(Item item);
/// The same for one of a counted item's pieces.
[[nodiscard]] Phrase pictureOfPiece(const Pieces& pieces, int piece);
/// Writes into a text field.
[[nodiscard]] Phrase write(std::string textField, std::string text);
/// It answers the family's gesture unless another is given.
[[nodiscard]] Phrase useHotspot(Target target, std::optional<Gesture> gesture = {});
[[nodiscard]] Phrase hideHotspot(Target target);
/// A tap on a prop, by the family's gesture for props unless another is given.
[[nodiscard]] Phrase tap(std::string child, Script then, std::optional<Gesture> gesture = {});
/// A tap on it leads to that view, if the gate holds.
[[nodiscard]] Phrase viewHotspot(std::string child, std::string_view view, const Condition& gate = {});
/// The same for a drawn button, which may take another gesture.
[[nodiscard]] Phrase viewButton(std::string child, std::string_view view);
/// A button to a puzzle's view, which is gone once the puzzle is solved.
[[nodiscard]] Phrase lockButton(const std::string& child, std::string_view view, Flag solved);
/// The hotspots with this prefix, numbered from 1, lead to these views.
[[nodiscard]] Phrase zoomTable(std::string_view prefix, const std::vector<std::string_view>& views);

// The level

[[nodiscard]] Phrase gotoView(std::string_view view);
extern const Phrase blockerOn;
extern const Phrase blockerOff;
extern const Phrase showBackButton;
extern const Phrase hideBackButton;
/// Glides the view's camera back, if it is close; if it is already back, it comes to rest again.
extern const Phrase zoomOut;

// The strip

[[nodiscard]] Phrase removeItem(Item item);
[[nodiscard]] Phrase spendPiece(const Pieces& pieces);
/// Into the strip as if it had been picked up.
[[nodiscard]] Phrase give(Item item);
/// The item keeps its slot meanwhile.
[[nodiscard]] Phrase hideIcon(Item item);
[[nodiscard]] Phrase showIcon(Item item);
extern const Phrase dropSelection;
[[nodiscard]] Phrase callHook(Hook hook);
/// Once the step is done, and only the first time that a hook finds it so, the items that it used up leave the strip,
/// one after the other.
[[nodiscard]] Phrase removalRule(Flag guard, const Condition& done, const std::vector<Item>& items);

/// Sends the children with this prefix, numbered from 1, to the frames in an order set. Where symbol 1 is shown on
/// another frame than the first, the others follow it.
[[nodiscard]] Phrase showOrder(std::string orderSet, std::string prefix, int firstSymbolFrame = 1);
/// Sends a child to the frame that a puzzle has stored under that name, once one has.
[[nodiscard]] Phrase showStored(std::string child, std::string name);
/// A whole stored layout: the children with the prefix, numbered from 1, to the frames stored under the other prefix
/// with the same numbers, as a solved board that the player left.
[[nodiscard]] Phrase showLayout(const std::string& childPrefix, const std::string& storedPrefix, int count);

// The shell

extern const Phrase advert;
extern const Phrase scoreEscape;
extern const Phrase leaveLevel;

// Kinds of scripted clip

/// Holds on its first frame; from the frame at which it is open, it offers an item.
[[nodiscard]] FrameTable pickUpHolder(int openFrame, Item item);
/// Holds on its first frame until a tap on its child, which sets a step flag and opens it to its second frame.
[[nodiscard]] FrameTable openedByATap(const std::string& tapArea, Flag opened, Script atTheSecondFrame = {});
/// A picture of a prop seen from elsewhere, which only follows: at the prop's done frame, the item that it held is
/// gone once taken.
[[nodiscard]] FrameTable displayCopy(int doneFrame, Item item);

/// "c" and 3 make "c3".
[[nodiscard]] std::string numbered(std::string_view prefix, int number);

} // namespace kelvaro::phrases
