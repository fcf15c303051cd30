// The frame tables of the star-gazer's tower: what each of its scripted clips does on which frames.

#include "levels/level8/cast.h"
#include "scene/phrases.h"

namespace kelvaro::level8 {

using namespace phrases;
using namespace std::chrono_literals;

namespace {

/// A box whose lid, lifted by a tap, bares a lock; solved, the lock sends it on to its third frame.
FrameTable boxWithALock(const std::string& lid, Flag lidUp, Script atTheThirdFrame) {
    FrameTable box = openedByATap(lid, lidUp);
    box.push_back({3, std::move(atTheThirdFrame)});
    return box;
}

/// The heart and the bell, in their velvet beds.
Phrase inTheCasket(const std::function<Phrase(Item)>& phrase) {
    return each(2, [&](int i) { return phrase(firstOrnament + i); });
}

/// The six ornaments on the cabinet's shelves, in the order in which the cabinet offers them.
Phrase onTheShelves(const std::function<Phrase(Item)>& phrase) {
    return each(cabinetOrnaments, [&](int i) { return phrase(firstCabinetOrnament + (i + 1) % cabinetOrnaments); });
}

/// The figures that the star cabinet's panes show, pane by pane, while they stand jumbled in its door.
constexpr std::array jumbledFigures{2, 7, 9, 4, 6, 11, 12, 1, 10, 8, 3, 5};

/// The wheel, close or from further off, shows what each cup holds; with all eight it turns its ring loose.
FrameTable starWheelShown() {
    return {{1, {hold, showLayout("puz.s", cupHolds, wheelCups), when(counted(cupsFilled, wheelCups), {frame(2)})}}};
}

} // namespace

std::map<std::string_view, FrameTable> clips() {
    const FrameTable openCasket{
        {1, {hold, tap("bbox", {set(casketOpened), frame(2)})}},
        {2,
         {hide("xnxt"), inTheCasket(pickUp), when(casketEmptied(), {show("xnxt")}),
          tap("xnxt", {set(falseFloorLifted), frame(3)})}},
        {3, {pickUp(starCard)}},
    };
    const FrameTable tree{
        {1, {hold, tap("tree1", {set(branchShaken), frame(2)})}},
        {2, {step(300ms), blockerOn}},
        {3, {blockerOff, pickUp(velvetPouch)}},
    };
    const FrameTable pouch{
        {1, {hold}},
        {2, {step(300ms)}},
        {3, {blockerOff, pickUp(gameCase)}},
    };
    const FrameTable blueBoxPetals{
        {1, {hold}},
        {{2, 5}, {step(300ms)}},
        {6, {blockerOff, pickUp(casket)}},
    };
    const FrameTable cabinetSwingingOpen{
        {1, {hold}},
        {2, {after(300ms, {gotoView(starCabinet)}), blockerOn}},
    };
    const FrameTable cabinet{
        {1, {hold}},
        {2, {blockerOff, onTheShelves(pickUp)}},
    };
    const FrameTable jumbledPanes{
        {1,
         {hold, each(static_cast<int>(jumbledFigures.size()),
                     [](int i) { return send(numbered("s", i + 1), jumbledFigures.at(i)); })}},
    };
    const FrameTable galleryDoorOpening{
        {1, {hold}},
        {2, {blockerOn, hideBackButton, scoreEscape, after(400ms, {leaveLevel})}},
    };
    const FrameTable casketIcon{
        {1, {hold}},
        {{2, 3}, {inTheCasket(pictureOf)}},
        {3, {frame(2)}},
    };
    return {
        {"jyki_2089", openedByATap("balls", globeOpened, {pickUp(envelope)})},
        {"juyki_2094", openedByATap("soffa", cushionTipped, {pickUp(strongbox)})},
        {"jyk_2096", tree},
        {"j67uyik_2099", blueBoxPetals},
        {"yuk_2102", cabinet},
        {"de5t_2123", cabinetSwingingOpen},
        {"hjgfg_2052", jumbledPanes},
        {"koki_2105", starWheelShown()},
        {"_56y_2118", galleryDoorOpening},
        // In the examine panels
        {"tr_1933", openedByATap("paper1", envelopeOpened, {pickUp(digitsCard)})},
        {"_7u_1937", boxWithALock("bbox", strongboxWheelsUp, {pickUp(smallKey)})},
        {"klu_1947", {{1, {useHotspot(pouchPadlock)}}}},
        {"gtyh_1948", pouch},
        {"hty_1951", boxWithALock("boxx1", gameCaseOpened, {pickUp(crank), showLayout("s", matchedCards, 10)})},
        {"jyui_1954", openCasket},
        {"_7i_1959", openedByATap("cclue", starCardRead)},
        // Seen from the study's other views, or in the strip
        {"hjggcopy_1969", displayCopy(3, velvetPouch)},
        {"hjkfds_1987", displayCopy(2, strongbox)},
        {"hjklcopy4_2045", displayCopy(6, casket)},
        {"t_2050", {{1, {hold}}, {2, {onTheShelves(pictureOf)}}}},
        {"hcopy3_2071", starWheelShown()},
        // The casket's icon is drawn open, with the ornaments that are still in it.
        {"ytj_1909", casketIcon},
    };
}

} // namespace kelvaro::level8
