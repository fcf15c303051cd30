// The more-games list, scrolled up and down by its arrows, with a link on each button.

#include "shell/more_games.h"

namespace kelvaro {

using namespace std::chrono_literals;

namespace {
constexpr int linkCount = 17;
constexpr double scrollStep = 162;
} // namespace

// `panel_` has to be initialised first: the other clips are looked up through it, as `panel` has
// been moved from. The handlers keep `this` and a reference to `links`, so both must stay in place
// while the buttons can be pressed.
MoreGamesPanel::MoreGamesPanel(Clip panel, const Outlinks& links)
    : panel_(std::move(panel)), list_(panel_.child("clip_mc")), up_(panel_.child("up_mc")),
      down_(panel_.child("down_mc")) {
    up_.onPress([this] { upFun(); });
    down_.onPress([this] { downFun(); });
    for (const Clip& arrow : {up_, down_}) {
        arrow.tween({.duration = 500ms,
                     .scaleX = 1.2,
                     .scaleY = 1.2,
                     .repeat = Tween::forever,
                     .repeatDelay = 200ms,
                     .yoyo = true});
    }
    down_.hide();
    for (int button = 1; button <= linkCount; ++button) {
        list_.child("link", button).onPress([&links, button] { links.linkAddFun(button); });
    }
    panel_.child("close_mc").onPress([this] { closeBtnFun(); });
}

void MoreGamesPanel::upFun() {
    // Read before the slide starts, so both tests judge the place the list is leaving. At -950 the
    // list makes one last slide, to -1112, and the arrow goes at the same press.
    const double y = list_.position().y;
    if (y > -1000 && !movePanVar_) {
        down_.show();
        slideList(-scrollStep);
    }
    if (y < -900) {
        down_.show();
        up_.hide();
    }
}

void MoreGamesPanel::downFun() {
    const double y = list_.position().y;
    if (y < 1030 && !movePanVar_) {
        up_.show();
        slideList(scrollStep);
    }
    // The arrow is also updated by a press during a slide, which moves nothing.
    if (y > 1000) {
        down_.hide();
        up_.show();
    }
}

void MoreGamesPanel::slideList(double by) {
    // A press in mid-slide would otherwise count its step from a place between two stops.
    movePanVar_ = true;
    list_.tween({.duration = 500ms, .y = list_.position().y + by, .onComplete = [this] { movePanVar_ = false; }});
}

// The arrows' pulse repeats forever, so it has to be stopped by hand once the panel is away.
void MoreGamesPanel::closeBtnFun() {
    const auto endPulse = [this] {
        up_.stopTweens();
        down_.stopTweens();
    };
    panel_.tween({.duration = 700ms, .y = 1500, .onComplete = endPulse});
}

} // namespace kelvaro
