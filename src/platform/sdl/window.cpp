// The SDL window: the stage's pixels shown where they changed, and the pointer turned into stage units.

#include "platform/sdl/window.h"

#include "platform/sdl/sdl_services.h"

#include <utility>

namespace kelvaro {

namespace {

SDL_Window* open(std::optional<std::pair<int, int>> size) {
    // Without a window manager nobody enlarges a full-screen window, so it starts as large as the screen.
    SDL_Rect screen{0, 0, 1280, 720};
    SDL_GetDisplayBounds(0, &screen);
    const auto [width, height] = size.value_or(std::pair(screen.w, screen.h));
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Window* window =
        SDL_CreateWindow("Kelvaro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window || !SDL_GetWindowSurface(window)) {
        throw std::runtime_error(std::string("the window cannot be opened: ") + SDL_GetError());
    }
    return window;
}

bool suitsCairo(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_XRGB8888;
}

} // namespace

Window::Window(std::optional<std::pair<int, int>> size)
    : window_(open(size), &SDL_DestroyWindow), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), &SDL_FreeCursor),
      renderer_(1, 1, Sdl::wake) {}

void Window::show(const Stage& stage) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) {
        return;
    }
    const Rect all{0, 0, static_cast<double>(surface->w), static_cast<double>(surface->h)};
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    const bool resized = all != extentOf(renderer_.canvas());
    if (suitsCairo(*surface) && (resized || pixels != cairo_image_surface_get_data(renderer_.canvas()) || exposed_)) {
        renderer_.paintOn(Surface(
            cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, surface->w, surface->h, surface->pitch)));
    } else if (resized) {
        renderer_.resize(surface->w, surface->h);
    }
    const Rect changed = renderer_.draw(stage).changed;
    present(*surface, std::exchange(exposed_, false) ? all : changed);

    SDL_Cursor* cursor = hand_ && stage.handCursor() ? hand_.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) {
        SDL_SetCursor(cursor);
    }
}

void Window::present(SDL_Surface& surface, const Rect& changed) {
    if (changed.empty()) {
        return;
    }
    cairo_surface_t* canvas = renderer_.canvas();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> source(
        SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(canvas), surface.w, surface.h, 32,
                                           cairo_image_surface_get_stride(canvas), SDL_PIXELFORMAT_XRGB8888),
        &SDL_FreeSurface);
    SDL_Rect pixels{static_cast<int>(changed.left), static_cast<int>(changed.top), static_cast<int>(changed.width()),
                    static_cast<int>(changed.height())};
    if (!suitsCairo(surface)) {
        SDL_BlitSurface(source.get(), &pixels, &surface, &pixels);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), &pixels, 1);
}

Point Window::toStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {(x + 0.5) * stageRect.width() / width, (y + 0.5) * stageRect.height() / height};
}

Time Window::refreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return Time(std::chrono::seconds(1)) / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

} // namespace kelvaro
