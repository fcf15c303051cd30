// The frame tables of level 10: what each of its scripted clips does on which frames.

#include "levels/level10/cast.h"
#include "scene/phrases.h"

namespace kelvaro::level10 {

using namespace phrases;
using namespace std::chrono_literals;

Phrase depictionOf(Item item) {
    return hideIf(taken(item), numbered("sobj", idOf(item)) + "_mc");
}

namespace {

/// Once its use has started it, it steps on through its frames to the last, where it may offer what it held. A flag
/// may bring it there at once when its view is entered again.
FrameTable reveal(int doneFrame, Time each, Script atDone = {}, std::optional<Flag> done = {}) {
    Script first{hold};
    if (done) {
        first.push_back(when(*done, {frame(doneFrame)}));
    }
    return {{1, std::move(first)}, {{2, doneFrame - 1}, {step(each)}}, {doneFrame, std::move(atDone)}};
}

/// Shows at once the frame of a step that is done.
FrameTable mirror(Flag done, int doneFrame, Script atDone = {}) {
    return {{1, {hold, when(done, {frame(doneFrame)})}}, {doneFrame, std::move(atDone)}};
}

/// Each of the three places takes its own item.
Phrase takesThree(const Three& places, std::optional<Gesture> gesture = {}) {
    return each(3, [&](int i) { return useHotspot(places.at(i), gesture); });
}

/// The places whose items are in show them.
Phrase showsThreeIn(const Three& places, Flag firstIn) {
    return each(3, [&](int i) { return when(firstIn + i, {send(std::string(places.at(i).name), 2)}); });
}

/// Turned page by page with a press on each page's corner; the last page is kept, and it holds the ribbon.
FrameTable bookOfPages() {
    constexpr int lastPage = 7;
    FrameTable book;
    for (int page = 1; page < lastPage; ++page) {
        book.push_back({page, {hold, tap(numbered("b", page) + "_mc", {nextFrame}, Gesture::Press)}});
    }
    book.push_back({lastPage, {hold, tap("b7_mc", {set(bookRead), frame(lastPage + 1)}, Gesture::Press)}});
    book.push_back({lastPage + 1, {pickUp(giftRibbon)}});
    return book;
}

/// The fire is laid in three stages, each waiting for the next item; its frames lead on to the stage it had reached.
FrameTable fire() {
    return {
        {1, {hold}},
        {2, {when(kindlingLaid, {frame(6)})}},
        {{3, 5}, {step(300ms)}},
        {6, {when(numberClueSeen, {frame(9)})}},
        {7, {step(300ms)}},
        {8, {step(500ms)}},
    };
}

} // namespace

std::map<std::string_view, FrameTable> clips() {
    const FrameTable candlestick{
        {1, {hold, when(candleSet, {frame(2)})}},
        {2, {when(candleLit, {frame(4)})}},
        {3, {step(100ms)}},
    };
    const FrameTable socketBox{
        {1, {hold, takesThree(sockets), showsThreeIn(sockets, firstPlugIn), when(socketsLit, {frame(3)})}},
        {2, {step(100ms)}},
    };
    // It floats up in the close view, with the player behind it.
    const FrameTable risingBalloon{
        {1, {hold}}, {2, {blockerOn}}, {{2, 5}, {step(400ms)}}, {6, {gotoView(landing)}}, {7, {blockerOff}},
    };
    // Seen from the hall, risen: its string leads up to the landing, and its basket beside the candle.
    const FrameTable risenBalloon{
        {1, {hold}},
        {6, {viewButton("zhit2", candleClose), hideIf(taken(thirdBearEye), "zhit2"), viewHotspot("kkk", landing)}},
    };
    const FrameTable door{
        {1, {hold}},
        {{2, 3}, {step(500ms)}},
        {4, {blockerOn, scoreEscape, after(400ms, {leaveLevel})}},
    };
    const FrameTable giftCopy{
        {1, {hold, each(3, [](int i) { return when(firstGiftSlotFilled + i, {send(numbered("gd", i + 1), 2)}); })}}};
    const FrameTable shelfOfTheBook{{1, {when(bookRead, {send("bok_mc", 8)})}}};

    return {
        // Items that lie ready to be taken
        {"dfgdfg12162_2469", pickUpHolder(1, flowerBulb)},
        {"dfgdfg1276_2431", pickUpHolder(1, latchKey)},
        {"dfgdfg1268_2496", pickUpHolder(1, thirdPlug)},
        {"dfdfdfg_2780", pickUpHolder(1, sackKnife)},
        {"dfgdfg1243_2793", pickUpHolder(1, firstLockKey)},
        {"dfghghgfh_2738", pickUpHolder(1, firstPlug)},
        {"dfgdfg1264_2758", pickUpHolder(1, treeStar)},
        {"dfgdfg1240_2559", {{1, {pickUp(giftBell)}}}},
        // Opened by a tap
        {"gfjj_2454", pickUpHolder(2, secondPlug)},
        {"dfgdfg1234_2746", pickUpHolder(2, firstBearEye)},
        {"dfgdfg12160_2789", pickUpHolder(2, secondLockKey)},
        {"dfgdfg1241_2763", pickUpHolder(2, thirdLockKey)},
        {"ghgh_2822", pickUpHolder(2, bottleKey)},
        // Opened by a lock or by the gift, and open again on every visit
        {"dfgdfg12119_2805", mirror(starLockOpen, 2, {pickUp(starCharm)})},
        {"ghjghjjkg_2769", mirror(drawerLockOpen, 2, {pickUp(boxKey)})},
        {"dfgdfg1225_2784", mirror(tilesTurned, 2, {pickUp(kindling)})},
        {"ghkjhk_2701", mirror(numberLockOpen, 2, {pickUp(doorKey)})},
        {"dhghhg_2799", mirror(giftComplete, 2, {pickUp(matches)})},
        // Seen from farther off, where nothing can be taken
        {"dfgdfg12146_2471", displayCopy(2, firstBearEye)},
        {"dfgdfg12160jghj_2683", displayCopy(2, secondLockKey)},
        {"fhfjhghjj_2675", {{1, {hold}}, {2, {depictionOf(secondBearEye)}}}},
        {"Symbol53copy12_2727", displayCopy(2, thirdLockKey)},
        {"dfgdfg12152_2486", displayCopy(2, bottleKey)},
        {"dfgdfg121161_2461", mirror(shoppingBagOpen, 2, {pictureOf(firstLockKey)})},
        {"dfgdhh_2688", mirror(tilesTurned, 2, {depictionOf(kindling)})},
        {"nbmnbmmn_2723", mirror(giftComplete, 2, {depictionOf(matches)})},
        {"hgjgjcopy1w_2712", mirror(jackSprung, 6, {depictionOf(giftDoll)})},
        {"dfgdfg12147_2441", {{1, {hold, depictionOf(sackKnife)}}}},
        {"dfgdfg1273_2656", {{1, {hold, depictionOf(firstPlug)}}}},
        {"xvxcbgf_2518", {{1, {depictionOf(sack)}}}},
        // What a step has done, shown wherever it is seen
        {"klkjlkjl_2767", mirror(drawerLockOpen, 2)},
        {"dfgdfg12118_2434", mirror(drawerLockOpen, 2)},
        {"dfgdfg1213_2695", mirror(numberLockOpen, 2)},
        {"fdgfcopy11_2652", mirror(caseUnlatched, 3)},
        {"dfgdfg1277_2462", mirror(bigLockOpen, 3)},
        {"dfgdfhdh_2502", mirror(littleBoxOpen, 4)},
        {"dfgdfg1246_2474", shelfOfTheBook},
        {"bnmnbmmncopy1_2715", giftCopy},
        // Started by an item, they play on to what they reveal
        {"dfgdfg12113_2735", reveal(4, 500ms, {}, bulbPlanted)},
        {"dfgdfg12134_2629", reveal(5, 400ms, {}, drawerGate)},
        {"fghgh_2737", reveal(3, 200ms)},
        {"dfdhfgh_2778", reveal(4, 400ms, {pickUp(sack)})},
        {"dfgdfg12109_2739", reveal(4, 400ms, {pickUp(secondBearEye)})},
        {"dfgdfgdfg_2788", reveal(6, 400ms, {pickUp(giftDoll)})},
        {"fdsfsdf_2535", reveal(3, 500ms, {pickUp(logs)})},
        {"dfgdfg12111_2802", fire()},
        {"fghgfhhg_2504", candlestick},
        // Places for three things each
        {"dfgdfg1293_2752", socketBox},
        {"vdfgbhcdx_2796", {{1, {hold, takesThree(giftSlots), showsThreeIn(giftSlots, firstGiftSlotFilled)}}}},
        {"fghgfhfhfg_2554", {{1, {hold, takesThree(boxLocks)}}}},
        {"dsfgdfgdfgg_2538", {{1, {hold, takesThree(bearSlots, Gesture::Press)}}, {2, {pickUp(candle)}}}},
        {"u67copy_2532", {{1, {hold, useHotspot(sackTie)}}}},
        // Tapped through
        {"dfgdfg12126_2475", bookOfPages()},
        {"dfgdfg12110_2744", {{1, {hold, tap("mhit_mc", {frame(2)}, Gesture::Press)}}}},
        {"ertertert_2801", risingBalloon},
        {"dfgdfg12176_2418", risenBalloon},
        {"dfgdfg12178_2806", door},
    };
}

} // namespace kelvaro::level10
