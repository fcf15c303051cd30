// Plays the real game from a script, with no window and on a virtual clock. See docs/playtest.md.

#include "platform/paths/paths.h"
#include "playtest/interpreter.h"

#include <CLI/CLI.hpp>

#include <iostream>

// The `try` spans the whole body, so a bad script, missing assets or a failed command all end as
// one line on standard error and status 1.
int main(int argc, char** argv) try {
    using namespace kelvaro::playtest;

    Player::Setup setup;
    // A pair, which CLI11 can fill itself: `640x360` splits at the `x` into 640 and 360.
    std::pair size{ShotSize().width, ShotSize().height};
    std::string script;
    CLI::App app("Plays Kelvaro from a script, with no window and on a virtual clock.");
    app.add_option("--seed", setup.seed, "Of the game's chance");
    app.add_option("--data", setup.data, "The folder of the saved progress; without it none is kept");
    app.add_option("--settings", setup.settings, "The settings file");
    app.add_option("--size", size, "Of the shots, in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(16, 8000));
    app.add_option("script", script, "One command a line; standard input without it")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    // Comes after the parsing, which returns early for `--help` or a bad option.
    setup.assets = kelvaro::findAssets();
    // Declared before the interpreter, which keeps a reference to it.
    Player player(setup);
    Interpreter interpreter(player, std::cout, {size.first, size.second});
    if (script.empty()) {
        interpreter.run(std::cin);
    } else {
        interpreter.run(std::filesystem::path(script));
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
