// The kelvaro program's body: its command line, the user's folders, and the window that plays the game.

#include "app/run.h"

#include "app/event_loop.h"
#include "platform/paths/paths.h"
#include "platform/sdl/sdl_services.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <random>

namespace kelvaro {
namespace {

// The data folder starts as the user's own and --data overwrites it. The settings start empty, and
// play looks for the user's file only if they still are.
struct Options {
    std::optional<std::pair<int, int>> window;
    std::optional<std::filesystem::path> data = userDataFolder();
    std::optional<std::filesystem::path> settings;
};

void report(const std::string& line) {
    std::cerr << "kelvaro: " << oneLine(line) << '\n';
}

std::optional<std::filesystem::path> usersSettings() {
    const auto folder = userConfigFolder();
    // A missing file in the user's folder just means no settings, whereas a path given with
    // --settings is passed on without this check.
    return folder && exists(*folder / "settings.toml") ? std::optional(*folder / "settings.toml") : std::nullopt;
}

void play(const Options& options) {
    const auto assets = findAssets();
    // Locals are destroyed in reverse, so SDL outlasts the sound, game and window, and the game
    // goes before the sound and links it was given.
    const Sdl sdl;
    SdlSound sound(assets / "music/loop.ogg", report);
    SdlLinks links;
    Game game({.assets = assets,
               .data = options.data,
               .settings = options.settings ? options.settings : usersSettings(),
               .seed = std::random_device()(),
               .sound = sound,
               .links = links,
               .log = report,
               .wake = Sdl::wake});
    // Opened after the game is built, so unusable settings or assets are reported without a window
    // appearing first.
    Window window(options.window);
    // The loop's clock starts when it is constructed, so loading time doesn't count as game time.
    EventLoop(game, window).run();
}

} // namespace

int run(int argc, char** argv) try {
    // Standard error may be a pipe that nobody reads any more, and that is no reason to stop playing.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    CLI::App app("Kelvaro, a Christmas room-escape game.");
    // For example, 1280x720 is split at the x into 1280 and 720, and each must lie within 16 to
    // 8000.
    app.add_option_function<std::pair<int, int>>(
           "--window", [&](const auto& size) { options.window = size; }, "Play in a window instead of full screen")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(16, 8000));
    app.add_option("--data", options.data, "The folder of the saved progress")->type_name("DIR");
    app.add_option("--settings", options.settings, "The settings file")->type_name("FILE");
    // On a bad option, or on --help, this macro returns from run with the parser's exit status,
    // and no game starts.
    CLI11_PARSE(app, argc, argv);
    if (!options.data) {
        report("the progress can't be kept: neither XDG_DATA_HOME nor HOME is set to a folder, and --data "
               "gives none");
    }
    play(options);
    return 0;
} catch (const std::exception& error) {
    // By now the locals of play are destroyed, so the window has closed before the message is
    // written.
    report(error.what());
    return 1;
}

} // namespace kelvaro
