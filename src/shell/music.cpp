// The music started and stopped, and the mute buttons that show and switch it.

#include "shell/music.h"

#include <utility>

namespace kelvaro {

void Music::start() {
    if (!pauseSoundVar_ && !std::exchange(playing_, true)) {
        sound_.playLoop();
    }
}

void Music::stop() {
    playing_ = false;
    sound_.stopAll();
}

void Music::wireButton(const Clip& button) {
    const auto showState = [this, button] { button.gotoFrame(pauseSoundVar_ ? 2 : 1); };
    showState();
    button.onClick([this, showState] {
        muteFunc();
        showState();
    });
}

void Music::muteFunc() {
    pauseSoundVar_ = !pauseSoundVar_;
    stop();
    start();
}

} // namespace kelvaro
