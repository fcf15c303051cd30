// Window, the game's window, over all of which the stage is stretched.

#pragma once

#include "platform/render/renderer.h"

#include <SDL.h>

namespace kelvaro {

/// The game's window, which stretches the stage over all of itself.
class Window {
public:
    /// Full screen without a size. Throws `std::runtime_error`.
    explicit Window(std::optional<std::pair<int, int>> size);

    /// Presents what has changed on the stage, if anything has.
    void show(const Stage& stage);
    /// The window's content was lost, so the next `show` presents all of it.
    void expose() { exposed_ = true; }

    [[nodiscard]] Point toStage(int x, int y) const;
    [[nodiscard]] Time refreshPeriod() const;

private:
    using Cursor = std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)>;

    void present(SDL_Surface& surface, const Rect& changed);

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
    Cursor hand_;
    Renderer renderer_;
    bool exposed_ = true;
};

} // namespace kelvaro
