// Whatever a download holds, it is refused, or can be tapped and looked at for a while.

#include "platform/display/stage.h"
#include "platform/drawing/svg_drawings.h"
#include "platform/lua/scripted_level.h"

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

void play(std::string_view content) {
    IdleHost host;
    Stage stage;
    try {
        const DrawingPtr drawing = SvgDrawings(KELVARO_SOURCE_DIR "/assets").parse("download", content);
        stage.root().addChild("level", drawing, [&](const Clip& level) {
            host.level = level;
            return runLuaLevel(level, host, drawing->script, [level](const std::string&) { level.remove(); });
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
        (void)stage.drawList();
        (void)stage.upcoming();
    }
}

} // namespace
} // namespace kelvaro

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    kelvaro::play({bytes, size});
    return 0;
}
