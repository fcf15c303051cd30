// The panel that asks whether to leave the game, fading in and out.

#include "shell/exit_panel.h"

namespace kelvaro {

using namespace std::chrono_literals;

namespace {
constexpr double shownY = 380.35;
constexpr double parkedY = 1700;
} // namespace

void showExitPanel(const Clip& panel, Action leave) {
    const auto place = [panel](bool shown) {
        panel.setVisible(shown);
        panel.setPosition({panel.position().x, shown ? shownY : parkedY});
    };
    panel.stopTweens();
    panel.setAlpha(1);
    place(true);
    panel.child("yes_btn").onPress(std::move(leave));
    panel.child("no_btn").onPress(
        [panel, place] { panel.tween({.duration = 700ms, .alpha = 0, .onComplete = [place] { place(false); }}); });
}

} // namespace kelvaro
