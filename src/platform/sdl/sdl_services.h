// The services that SDL gives the game: its events, the sound of the music and the links.

#pragma once

#include "platform/services.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

namespace kelvaro {

/// Keeps SDL's video and events up for as long as it lives. Throws `std::runtime_error` if there is no display.
class Sdl {
public:
    Sdl();
    Sdl(const Sdl&) = delete;
    Sdl& operator=(const Sdl&) = delete;
    ~Sdl();

    /// Ends a wait for events. Any thread may call it.
    static void wake();
};

/// The audio device is open only while the music plays, so silence costs nothing. Without a device it stays silent,
/// and says so once.
class SdlSound : public Sound {
public:
    SdlSound(std::filesystem::path music, Log log) : file_(std::move(music)), log_(std::move(log)) {}
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    ~SdlSound() override { close(); }

    void playLoop() override;
    void stopAll() override { close(); }

private:
    [[nodiscard]] bool openDevice();
    void close();

    std::filesystem::path file_;
    Log log_;
    bool toldOfNoDevice_ = false;
    bool open_ = false;
    Mix_Music* music_ = nullptr;
};

class SdlLinks : public Links {
public:
    void open(const std::string& address) override { SDL_OpenURL(address.c_str()); }
};

} // namespace kelvaro
