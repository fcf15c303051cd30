// Music, the one loop of music and the buttons that mute it.

#pragma once

#include "display/clip.h"
#include "platform/services.h"

namespace kelvaro {

/// The one music loop, and the buttons that mute it.
class Music {
public:
    explicit Music(Sound& sound) : sound_(sound) {}

    /// Does nothing while muted, or if the loop is playing.
    void start();
    void stop();
    /// Makes a sound button show whether the music is muted, and toggle that.
    void wireButton(const Clip& button);

private:
    void muteFunc();

    Sound& sound_;
    bool pauseSoundVar_ = false;
    bool playing_ = false;
};

} // namespace kelvaro
