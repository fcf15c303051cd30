// SDL's video and events kept up, the music through SDL_mixer, and links opened in the browser.

#include "platform/sdl/sdl_services.h"

#include <utility>

namespace kelvaro {

namespace {

void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

/// Where there is no sound card, ALSA writes a dozen lines of its workings to standard error for every device that
/// SDL tries to open. The game says what failed in one line of its own instead.
void quietenAlsa() {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || driver != std::string_view("alsa")) {
        return;
    }
    // SDL has loaded the library already, so this is the same one with the same handler.
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) {
        return;
    }
    using Handler = decltype(&ignoreAlsa);
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"))) {
        setHandler(ignoreAlsa);
    }
    SDL_UnloadObject(alsa);
}

} // namespace

Sdl::Sdl() {
    // Left to itself, SDL settles for a driver that shows nothing. The user's SDL_VIDEODRIVER overrules this.
    if (SDL_GetPlatform() == std::string_view("Linux")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    }
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
    }
    // X11 takes finished pixels as they are; loading OpenGL for that would only slow the start.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_DisableScreenSaver();
}

Sdl::~Sdl() {
    SDL_Quit();
}

void Sdl::wake() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void SdlSound::playLoop() {
    constexpr int endlessly = -1;
    close();
    open_ = openDevice();
    music_ = open_ ? Mix_LoadMUS(file_.c_str()) : nullptr;
    if (music_) {
        Mix_PlayMusic(music_, endlessly);
    }
}

bool SdlSound::openDevice() {
    constexpr int sampleRate = 44100;
    constexpr int bufferSamples = 2048;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        quietenAlsa();
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0 && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0) {
        return true;
    }
    if (!std::exchange(toldOfNoDevice_, true)) {
        log_(std::string("there is no sound device to play the music on: ") + SDL_GetError());
    }
    return false;
}

void SdlSound::close() {
    if (std::exchange(open_, false)) {
        Mix_FreeMusic(std::exchange(music_, nullptr));
        Mix_CloseAudio();
    }
}

} // namespace kelvaro
