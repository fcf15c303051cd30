// Whatever a download holds, it is refused or plays a while, and all that it shows is drawn fast and quietly.

#include "display/stage.h"
#include "host/level_host.h"
#include "platform/drawing/svg_drawings.h"
#include "platform/lua/lua_script.h"
#include "platform/render/raster.h"
#include "scripted/scripted_level.h"

#include <glib.h>

namespace kelvaro {
namespace {

struct IdleHost : LevelHost {
    void startTimer() override {}
    void stopTimer() override {}
    void scoreFunc() override {}
    void incFunc() override {}
    [[nodiscard]] int timeCount() const override { return 0; }
    [[nodiscard]] int gameScore() const override { return 0; }
    void gotoPage(std::string_view /*label*/) override { level.remove(); }
    void interAdFun() override {}
    void videoAdFun() override {}
    [[nodiscard]] Clip options() const override { return {}; }
    [[nodiscard]] Clip ophide() const override { return {}; }
    Random& random() override { return chance; }

    Clip level;
    Random chance{1};
};

/// As a window twice the stage's size would, but only its top left quarter.
void draw(const DrawList& items) {
    for (const DrawItem& item : items) {
        if (item.picture) {
            const Matrix toDevice = Matrix::scaling(2, 2) * item.matrix;
            (void)rasterise(*item.picture, toDevice,
                            toDevice(measure(*item.picture)).intersection(stageRect).roundedOut());
        }
    }
}

void play(std::string_view content) {
    IdleHost host;
    Stage stage;
    try {
        const DrawingPtr drawing = SvgDrawings(KELVARO_SOURCE_DIR "/assets").parse("download", content);
        stage.root().addChild("level", drawing, [&](const Clip& level) {
            host.level = level;
            return scriptedLevels(lua::levelScript)(level, host, drawing->script,
                                                    [level](const std::string&) { level.remove(); });
        });
    } catch (const std::runtime_error&) {
        return;
    }
    for (std::size_t tap = 0; tap < 6; ++tap) {
        if (const auto areas = stage.tapAreas(); !areas.empty()) {
            const Point middle = boundsOf(areas[tap % areas.size()].outline).centre();
            stage.press(middle);
            stage.release(middle);
        }
        stage.advanceTo(stage.now() + std::chrono::milliseconds(450));
        draw(stage.drawList());
        const Upcoming upcoming = stage.upcoming();
        draw(upcoming.here);
        draw(upcoming.resting);
        draw(upcoming.elsewhere);
    }
}

} // namespace
} // namespace kelvaro

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // A warning from the drawing library is a line on standard error that the game did not write.
    g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    kelvaro::play({bytes, size});
    return 0;
}

/// Fontconfig keeps its configuration through offsets, which the leak sanitizer can't follow.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig";
}
