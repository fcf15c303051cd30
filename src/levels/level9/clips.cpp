// The frame tables of the miners' village under the mountain: what each of its scripted clips does on which frames.

#include "levels/level9/cast.h"
#include "scene/phrases.h"

namespace kelvaro::level9 {

using namespace phrases;
using namespace std::chrono_literals;

namespace {

// Reaches a prop of the view's picture from another clip's script: toPicture("house", 2) goes
// through onLevel to baseImage.house.
Phrase toPicture(std::string_view prop, int frame) {
    return onLevel({send("baseImage." + std::string(prop), frame)});
}

/// A figure of the hall: woken by a steel, tapped, it turns to offer what comes next.
FrameTable figure(const std::string& tapArea, Flag tapped, Script turned, FrameTable later = {}) {
    // Frame 1 waits for the steel, whose use rule sends the clip to 2; a tap there sets the flag
    // and goes to 3, which steps on to 4 after 300ms. Since 3 puts the blocker up, each `turned`
    // script has to take it down. Entries in `later` must start at 5, as they are only appended.
    FrameTable frames{
        {1, {hold}},
        {2, {hold, tap(tapArea, {set(tapped), frame(3)})}},
        {3, {blockerOn, step(300ms)}},
        {4, std::move(turned)},
    };
    frames.insert(frames.end(), later.begin(), later.end());
    return frames;
}

/// Once something is used on it, it steps through three frames to the fourth, where it offers its finds.
FrameTable openingFigure(const std::string& tapArea, Flag tapped, Target lock, Script offered) {
    // Frame 8 is reached in two ways: by the steps from 5 to 7 after the use, and directly when
    // the hall is restored. So it takes the blocker down itself and holds the whole offer.
    Script done{blockerOff};
    done.insert(done.end(), offered.begin(), offered.end());
    return figure(tapArea, tapped, {blockerOff, useHotspot(lock)}, {{{5, 7}, {step(300ms)}}, {8, std::move(done)}});
}

} // namespace

// The keys are views of string literals, which live as long as the program; one built at run time
// would be left dangling. The frames restored here must agree with the props' own tables further
// down.
std::map<std::string_view, FrameTable> clips() {
    // The pictures of the five views, each bringing its props back to what the player has done.
    const FrameTable outsidePicture{
        {1,
         {hold, hide("man"), pickUp(lightsBox),
          restore("snowman",
                  {{snowmanToyTapped, 3}, {snowmanToyTurned, 5}, {snowmanGiftGiven, 6}, {snowmanToyPlayed, 7}}),
          restore("dustbin", {{binSearched, 2}}), restore("mountain", {{mountainSearched, 2}}), useHotspot(lampLock),
          when(lampOpened, {hideHotspot(lampLock), send("litefit", 2)}),
          when(lampLit, {send("house", 2), send("litefit", 4)}), when(houseOpened, {send("house", 3)}),
          when(gearTurned, {blockerOff, send("house", 6)}), useHotspot(snowmanLock),
          when(snowmanOpened, {hideHotspot(snowmanLock), send("snowmann", 9)}),
          when(allSet(firstHandFilled, hands), {show("man"), play("man", 2)})}}};
    // A passage already open goes straight to frame 4, which takes the tap to the hall. The use
    // rule sends it to 2 instead, so the opening plays only when the key is used.
    const FrameTable passagePicture{
        {1, {useHotspot(passageLock), when(passageOpened, {hideHotspot(passageLock), send("sec_bg", 4)})}}};
    Script hall{hold};
    // Three of the four buttons lie in the hall as pieces 0 to 2; the fourth figure offers piece 3
    // on its frame 8.
    for (int piece = 0; piece < 3; ++piece) {
        hall.push_back(pickUpPiece(buttons, piece));
    }
    hall.insert(hall.end(), {pickUp(wayOutKey), restore("symboldraw.draw1", {{symbolLockOpen, 2}})});
    // Row i belongs to man i + 1. An opened second figure is restored to 8, not to the 5 its use
    // rule sends, so its opening isn't played again.
    const std::array<std::vector<Milestone>, figures> figureStates{{
        {{firstFigureTapped, 4}, {wheelShown, 5}, {wordSpelt, 7}},
        {{secondFigureTapped, 4}, {secondFigureOpened, 8}},
        {{thirdFigureTapped, 4}, {buttonsPressed, 5}},
        {{fourthFigureTapped, 4}, {fourthFigureOpened, 8}},
    }};
    for (int i = 0; i < figures; ++i) {
        const std::string man = numbered("man", i + 1);
        // The order matters: a woken figure is sent to 2, and the milestones after that may move
        // it further. With i = 1, woken and tapped but not opened, man2 goes to 2 and then to 4.
        hall.insert(hall.end(), {useHotspot(firstFigure + i),
                                 when(firstFigureWoken + i, {hideHotspot(firstFigure + i), send(man, 2)}),
                                 restore(man, figureStates.at(i))});
    }
    hall.insert(hall.end(),
                {useHotspot(fittingSocket), when(fittingBulbIn, {hideHotspot(fittingSocket), send("litefit", 2)}),
                 when(switchedOn, {blockerOff, send("litefit", 3), send("onswitch", 3)}),
                 restore("symboldraws", {{colourLockOpen, 2}})});
    // The key's frame 2 comes before the restore, which may take the door on to 3 or 5. Frame 4
    // isn't restored, being only a 300ms step between them.
    Script wayOutScene{hold, useHotspot(wayOutLock),
                       when(wayOutOpened, {hideHotspot(wayOutLock), send("escapeway", 2)}),
                       restore("escapeway", {{doorUnlocked, 3}, {doorsOpened, 5}})};
    for (int hand = 0; hand < hands; ++hand) {
        wayOutScene.push_back(when(firstHandFilled + hand, {send(numbered("escapeway.hand", hand + 1), 2)}));
    }

    // The way out shows, whatever its state, the symbols and the switch as they now are.
    const auto wayOutFrame = [](Script script) {
        script.insert(script.end(),
                      {restore("symboldraw.draw1", {{symbolLockOpen, 2}}), restore("onswitch", {{switchedOn, 2}})});
        return script;
    };
    Script handsOffered{blockerOff};
    for (int hand = 0; hand < hands; ++hand) {
        // Every hand is offered first and the filled ones are hidden after it, so coming back with
        // two buttons placed leaves two hands to use.
        handsOffered.push_back(useHotspot(firstHand + hand));
        handsOffered.push_back(when(firstHandFilled + hand, {hideHotspot(firstHand + hand)}));
    }
    // Frame 1 waits for the way out's key, 2 for the door key and 3 for a tap; 4 steps on to 5,
    // where the hands take the buttons. The fourth button sends it to 6, which leads outside,
    // where the picture finds all hands filled and plays man from frame 2.
    const FrameTable wayOutDoor{
        {1, wayOutFrame({hold})},
        {2, wayOutFrame({useHotspot(doorLock)})},
        {3, wayOutFrame({tap("doors", {set(doorsOpened), frame(4)})})},
        {4, wayOutFrame({blockerOn, step(300ms)})},
        {5, wayOutFrame(handsOffered)},
        {6, wayOutFrame({blockerOn, after(300ms, {gotoView(outside)})})},
    };

    // A frame missing from a table has no script here, like 4 and 7 of the toy's clip. On that
    // clip's frame 3 the tap moves on only once passageKey is taken, so the key can't be left
    // behind.
    return {
        {"jtyjcopy_2125", outsidePicture},
        {"bhh_2245", passagePicture},
        {"t_2252", {{1, hall}}},
        {"ghrty_2371", {{1, wayOutScene}}},
        {"vfrg_2406", {{1, {hold, restore("snowwman", {{lastSnowmanTapped, 2}})}}}},
        // The level's end, played out in front of the house
        {"FGHTHG_2173", {{1, {hold}}, {62, {hold, scoreEscape, after(400ms, {leaveLevel})}}}},
        // Outside
        {"Symbol8copy4_2162",
         {{1, {hold, tap("toy", {set(snowmanToyTapped), frame(2)})}},
          {2, {blockerOn, step(300ms)}},
          {3,
           {pickUp(passageKey), blockerOff, tap("toy1", {when(taken(passageKey), {set(snowmanToyTurned), frame(5)})})}},
          {5, {pickUp(plug), useHotspot(snowmanHollow)}},
          {6, {hold, tap("toyyk", {set(snowmanToyPlayed), frame(7)})}}}},
        {"Symbol7copy5_2177",
         {{1, {hold}}, {{2, 8}, {step(300ms)}}, {9, {blockerOff, tap("zoompi", {gotoView(lastSnowman)})}}}},
        {"Symbol9copy4_2152", openedByATap("basket", binSearched, {pickUp(houseKey)})},
        {"ZSDFSD_2157", openedByATap("mount", mountainSearched, {pickUp(battery)})},
        {"dvfsd_2131",
         {{1, {hold}},
          {2, {useHotspot(houseLock), blockerOff}},
          {3, {hold, tap("gear", {set(gearTurned), frame(4)})}},
          {4, {blockerOn, step(300ms)}},
          {5, {blockerOn, after(300ms, {zoomOut})}},
          {6, {blockerOff}}}},
        {"fgecopy_2180",
         {{1, {hold}},
          {2, {hold, tap("litt", {set(lampLit), frame(3), toPicture("house", 2)})}},
          {3, {blockerOn, after(300ms, {zoomOut})}},
          {4, {blockerOff}}}},
        // The passage and the last snowman
        {"Symbol1copy16_2246",
         {{1, {hold}}, {{2, 3}, {step(300ms)}}, {4, {blockerOff, tap("sec", {gotoView(figuresHall)})}}}},
        {"snowman_2407", openedByATap("tou", lastSnowmanTapped, {pickUp(snowmanGift)})},
        // The hall of figures
        {"Symbol12copy5_2274",
         figure("first1", firstFigureTapped, {blockerOff, useHotspot(wheelLock)}, {{7, {pickUp(secondFigureKey)}}})},
        {"Symbol11copy4_2263",
         openingFigure("second1", secondFigureTapped, secondFigureLock, {pickUp(fittingBulb), pickUp(rodCase)})},
        {"Symbol14copy3_2301", figure("third1", thirdFigureTapped, {blockerOff}, {{5, {pickUp(fourthFigureKey)}}})},
        {"Symbol13copy4_2292",
         openingFigure("fourth1", fourthFigureTapped, fourthFigureLock, {pickUp(rodKey), pickUpPiece(buttons, 3)})},
        {"Symbol46copy4_2337", {{1, {hold}}, {3, {blockerOff}}}},
        {"uj67i_2328",
         {{1, {hold, tap("switchh", {when(fittingBulbIn, {set(switchedOn), frame(2)})})}},
          {2, {blockerOn, after(300ms, {toPicture("litefit", 3), zoomOut})}},
          {3, {blockerOff}}}},
        {"bhn_2317", {{1, {hold}}, {2, {pickUpPieces(steels)}}}},
        {"zvsfv_2331", pickUpHolder(2, snowmanKey)},
        {"hytu_2335", {{1, {hold, pickUp(wheelKey)}}}},
        // The way out
        {"sdvgfsvg_2372", wayOutDoor},
        // The two panels
        {"ty54y_2227", {{1, {hold, useHotspot(lightsSocket)}}}},
        {"kjki_2231",
         {{1, {hold}},
          {{2, 3}, {step(300ms)}},
          {4, {useHotspot(plugSocket), blockerOff}},
          {5, {tap("clicks", {set(lightsClicked), frame(6)})}},
          {6, {pickUp(lampKey)}}}},
        {"yju_2235", {{1, {hold, useHotspot(rodLock)}}}},
        {"ucopy2_2236", {{1, {hold}}, {2, {tap("rots", {set(rodsTapped), frame(3)})}}, {3, {pickUp(doorKey)}}}},
    };
}

} // namespace kelvaro::level9
