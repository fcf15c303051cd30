// The miners' village under the mountain: its views, restore, uses and panels, and its family and strip.

#include "levels/level9/cast.h"
#include "puzzles/puzzles.h"
#include "scene/phrases.h"

namespace kelvaro::level9 {

using namespace phrases;
using namespace std::chrono_literals;

namespace {

/// The picture that the camera moves, whatever the view.
std::string inPicture(std::string_view child) {
    return "baseImage." + std::string(child);
}

// A target numbered 3 gives baseImage.hitobj3. Hotspots inside a prop, such as the hands of
// escapeway, or in a panel need a path of their own.
std::string hotspotInPicture(Target target) {
    return inPicture(numbered("hitobj", target.number));
}

Condition allHandsFilled() {
    return allSet(firstHandFilled, hands);
}

/// Every view is one picture under the camera, which glides to a hotspot at its own scale.
Camera camera(std::string_view backButton, std::map<int, double> scales) {
    return {.picture = "baseImage", .backButton = backButton, .scales = std::move(scales)};
}

std::vector<View> views() {
    Camera outsideCamera = camera("pback_btn", {{1, 6}, {2, 3.5}, {3, 6}, {4, 3}, {5, 4}, {6, 3.8}, {7, 4}, {8, 3.5}});
    outsideCamera.onArrival = {{4, {gotoView(passage)}}};
    // The house's gear, once turned, opens the way to the passage.
    outsideCamera.atRest = {hide("hit4"), when(gearTurned, {blockerOff, show("hit4")})};

    // Spots 2 and 3 set one clue flag, 4 and 5 the other, so a look at either of each pair gives
    // the symbol lock both clues its row lists. Spot 9 leads on to the way out.
    Camera hallCamera = camera("sback_btn", {{1, 4},
                                             {2, 4.5},
                                             {3, 6},
                                             {4, 3},
                                             {5, 6},
                                             {6, 6},
                                             {7, 4},
                                             {8, 7},
                                             {9, 4},
                                             {10, 4},
                                             {11, 11},
                                             {12, 4},
                                             {13, 9},
                                             {14, 4}});
    // Looking close at some things is what the locks ask of the player.
    hallCamera.onTap = {{2, {set(firstSymbolClueSeen)}},
                        {3, {set(firstSymbolClueSeen)}},
                        {4, {set(secondSymbolClueSeen)}},
                        {5, {set(secondSymbolClueSeen)}},
                        {13, {set(wordClueSeen)}}};
    hallCamera.onArrival = {{9, {gotoView(wayOut)}}};

    return {
        {.label = outside, .parent = "", .entry = {}, .main = true, .camera = outsideCamera},
        {.label = passage, .parent = outside, .entry = {}, .main = true, .camera = camera("vback_btn", {{1, 4}})},
        {.label = figuresHall, .parent = passage, .entry = {}, .main = true, .camera = hallCamera},
        {.label = wayOut, .parent = figuresHall, .entry = {}, .main = true, .camera = camera("dback_btn", {{1, 2}})},
        {.label = lastSnowman, .parent = outside, .entry = {}, .main = true, .camera = camera("wback_btn", {{1, 2}})},
    };
}

/// Used up on a hotspot of the picture, it sends a prop of the picture on.
UseRule opens(Item item, Target target, Flag used, std::string_view prop, int frame, Script more = {}) {
    // The flag is set before the prop moves, `more` follows and the item goes last. For doorKey
    // that means setting doorUnlocked, sending baseImage.escapeway to 3, running the advert and
    // removing the key.
    Script effects{set(used), send(inPicture(prop), frame)};
    effects.insert(effects.end(), more.begin(), more.end());
    effects.push_back(removeItem(item));
    return {item, target, {}, std::move(effects)};
}

// Each rule sets a flag besides moving something at once. The pictures and panel icons are
// restored from these flags, so a rule without one would lose its effect when the view's script
// next runs.
std::vector<UseRule> uses() {
    std::vector<UseRule> uses{
        {battery,
         lightsSocket,
         {},
         {set(lightsStarted), blockerOn, send("panel1_mc.lights", 2), hide("panel1_mc.hitobj1"), removeItem(battery)}},
        {plug, plugSocket, {}, {set(plugIn), send("panel1_mc.lights", 5), removeItem(plug)}},
        {lampKey,
         lampLock,
         {},
         {set(lampOpened), send(inPicture("litefit"), 2), hide(hotspotInPicture(lampLock)), advert,
          removeItem(lampKey)}},
        {houseKey, houseLock, {}, {set(houseOpened), send(inPicture("house"), 3), removeItem(houseKey), advert}},
        {passageKey,
         passageLock,
         gearTurned,
         {set(passageOpened), blockerOn, send(inPicture("sec_bg"), 2), hide(hotspotInPicture(passageLock)),
          removeItem(passageKey)}},
    };
    // A steel on each of the four figures wakes it.
    for (int figure = 0; figure < figures; ++figure) {
        // Targets, woken flags and clip numbers run side by side, so each set must stay
        // consecutive in the cast: figure 2 means firstFigure + 2, firstFigureWoken + 2 and man3.
        const Target target = firstFigure + figure;
        uses.push_back({steels.item,
                        target,
                        steels.complete,
                        {set(firstFigureWoken + figure), spendPiece(steels),
                         send(inPicture(numbered("man", figure + 1)), 2), hide(hotspotInPicture(target))}});
    }
    uses.push_back(opens(wheelKey, wheelLock, wheelShown, "man1", 5));
    uses.push_back(opens(secondFigureKey, secondFigureLock, secondFigureOpened, "man2", 5));
    uses.push_back(
        opens(fittingBulb, fittingSocket, fittingBulbIn, "litefit", 2, {hide(hotspotInPicture(fittingSocket))}));
    // The blocker stays up while snowmann steps through 2 to 8, seven steps of 300ms or 2.1
    // seconds, until its frame 9 takes it down. Whatever frame is sent here must still lead to 9,
    // or the blocker would stay.
    uses.push_back({snowmanKey,
                    snowmanLock,
                    {},
                    {set(snowmanOpened), blockerOn, send(inPicture("snowmann"), 2), hide(hotspotInPicture(snowmanLock)),
                     removeItem(snowmanKey)}});
    // Here the blocker covers the 900ms of frames 5 to 7, and man4 takes it down on 8.
    uses.push_back({fourthFigureKey,
                    fourthFigureLock,
                    {},
                    {set(fourthFigureOpened), blockerOn, send(inPicture("man4"), 5), removeItem(fourthFigureKey)}});
    uses.push_back(
        {rodKey,
         rodLock,
         {},
         {set(rodTurned), send("panel2_mc.rodrotate", 2), hide("panel2_mc.hitobj15"), removeItem(rodKey), advert}});
    uses.push_back(opens(wayOutKey, wayOutLock, wayOutOpened, "escapeway", 2, {hide(hotspotInPicture(wayOutLock))}));
    uses.push_back(opens(doorKey, doorLock, doorUnlocked, "escapeway", 3, {advert}));
    // A button on each of the way out's four hands; with the fourth it opens.
    for (int hand = 0; hand < hands; ++hand) {
        const Target target = firstHand + hand;
        // The hand's flag is set before allHandsFilled is asked, so the fourth button counts
        // itself. The view is checked again after the 300ms, since the frame sent is meant for the
        // way out's picture alone.
        uses.push_back(
            {buttons.item,
             target,
             buttons.complete,
             {set(firstHandFilled + hand), send(inPicture(numbered("escapeway.hand", hand + 1)), 2),
              hide(inPicture(numbered("escapeway.hitobj", target.number))), spendPiece(buttons),
              when(allHandsFilled(),
                   {blockerOn, after(300ms, {when(showing(wayOut), {send(inPicture("escapeway"), 6)})}), advert})}});
    }
    uses.push_back(opens(snowmanGift, snowmanHollow, snowmanGiftGiven, "snowman", 6, {}));
    // Added after opens has put in the removal, so the advert comes last; passed as `more` it
    // would run before the gift is removed.
    uses.back().effects.push_back(advert);
    return uses;
}

// The phrases run in order, so the furthest state wins: once the lights are clicked, the icon of
// lightsBox goes to 4, then 5, then 6.
std::vector<Panel> panels() {
    const auto iconAt = [](Item item, int frameShown) { return onIcon(item, {frame(frameShown)}); };
    return {
        {lightsBox,
         "panel1_mc",
         "close1",
         {when(lightsStarted, {iconAt(lightsBox, 4)}), when(plugIn, {iconAt(lightsBox, 5)}),
          when(lightsClicked, {iconAt(lightsBox, 6)})},
         {},
         taken(lampKey)},
        {rodCase,
         "panel2_mc",
         "close2",
         {when(rodTurned, {iconAt(rodCase, 2)}), when(rodsTapped, {iconAt(rodCase, 3)})},
         {},
         taken(doorKey)},
    };
}

} // namespace

// Every call builds the whole set anew, clips and puzzles included, so a caller should keep the
// result and share it.
LevelRules rules() {
    return {
        .family = familyF3,
        .strip = stripD,
        .itemCount = 19,
        .views = views(),
        .restore = {},
        .uses = uses(),
        .panels = panels(),
        // Once the way out is under way, the blocker stays up to the end.
        .startRule = {when(allHandsFilled(), {blockerOn})},
        .clips = clips(),
        .findPuzzle = findAmong(puzzles()),
    };
}

} // namespace kelvaro::level9
