// The game in its window, touched by fingers that standard input moves, one command a line:
//
//     down FINGER X Y, move FINGER X Y, up FINGER X Y    X and Y run from 0 to 1 across the window
//     wait MS
//
// They reach the game's event loop as SDL's finger events, as a touch screen's would. Nothing is sent before the
// window is open, for SDL has no events to send then.

#include "app/run.h"

#include <SDL.h>

#include <iostream>
#include <map>
#include <sstream>
#include <thread>

namespace {

constexpr SDL_TouchID screen = 1;

void touch(std::istream& commands) {
    std::map<SDL_FingerID, std::pair<float, float>> down;
    for (std::string line; std::getline(commands, line);) {
        std::istringstream words(line);
        std::string verb;
        SDL_FingerID finger = 0;
        float x = 0;
        float y = 0;
        if (words >> verb && verb == "wait" && words >> x) {
            SDL_Delay(static_cast<Uint32>(x));
            continue;
        }
        if (!(words >> finger >> x >> y) || (verb != "down" && verb != "move" && verb != "up")) {
            std::cerr << "fingers: not understood: " << line << '\n';
            continue;
        }
        const auto [fromX, fromY] = down.contains(finger) ? down[finger] : std::pair(x, y);
        SDL_Event event{};
        event.tfinger = {.type = static_cast<Uint32>(verb == "down"   ? SDL_FINGERDOWN
                                                     : verb == "move" ? SDL_FINGERMOTION
                                                                      : SDL_FINGERUP),
                         .timestamp = SDL_GetTicks(),
                         .touchId = screen,
                         .fingerId = finger,
                         .x = x,
                         .y = y,
                         .dx = x - fromX,
                         .dy = y - fromY,
                         .pressure = verb == "up" ? 0.0F : 1.0F,
                         .windowID = 0}; // The game has one window, and doesn't ask which.
        if (verb == "up") {
            down.erase(finger);
        } else {
            down[finger] = {x, y};
        }
        if (SDL_PushEvent(&event) != 1) {
            std::cerr << "fingers: " << line << " was not sent: " << SDL_GetError() << '\n';
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    std::thread([] { touch(std::cin); }).detach();
    return kelvaro::run(argc, argv);
}
