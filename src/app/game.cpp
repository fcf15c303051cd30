// Builds the game from the adapters: settings, store, drawings, downloads, adverts and the shell on one stage.

#include "app/game.h"

#include "levels/levels.h"
#include "platform/adverts/local_adverts.h"
#include "platform/drawing/svg_drawings.h"
#include "platform/files/file_store.h"
#include "platform/files/settings_file.h"
#include "platform/lua/lua_script.h"
#include "platform/net/curl_downloads.h"
#include "scripted/scripted_level.h"
#include "shell/shell.h"

#include <algorithm>

namespace kelvaro {

namespace {

// The wrapper holds its own copy of the log, so it stays usable after the setup it came from is
// gone.
Log inOneLine(const Log& log) {
    return [log](const std::string& line) { log(oneLine(line)); };
}

/// Their mistakes quote what the file holds.
Settings settingsFrom(const std::optional<std::filesystem::path>& file) try {
    return file ? readSettings(*file) : Settings();
} catch (const std::runtime_error& mistake) {
    // This is thrown again as the same plain type with its text made one line. Exceptions of other
    // kinds pass through unchanged.
    throw std::runtime_error(oneLine(mistake.what()));
}

} // namespace

std::string oneLine(std::string text) {
    // Cutting first bounds the scan below, and since a replacement never lengthens the text, the
    // result stays within 500 bytes.
    text.resize(std::min<std::size_t>(text.size(), 500));
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative, count as below the space and
        // blank out every accented letter.
        const auto c = static_cast<unsigned char>(text[i]);
        // The controls of the second set, such as the one that starts an escape sequence, in UTF-8.
        const bool secondControl =
            c == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
        if (secondControl) {
            text.replace(i, 2, " ");
        } else if (c < ' ' || c == 0x7F) {
            text[i] = ' ';
        }
    }
    return text;
}

// Fields are initialised in the order they are declared below, so a field may only use those above
// it: the log and settings come before the store and downloads, and the stage before its clips.
// The exit action captures this, so the object must stay at one address, which the unique_ptr in
// Game ensures.
struct Game::Members {
    explicit Members(const Setup& setup)
        : log(inOneLine(setup.log)), settings(settingsFrom(setup.settings)), drawings(setup.assets),
          store(setup.data, log), downloads({.extraCaFile = settings.extraCaFile}, setup.wake), random(setup.seed),
          underAdverts(stage.root().addChild("", emptyDrawing())),
          adverts(stage.root().addChild("adverts", drawings.load("shell/adverts.svg"))),
          services{.settings = settings,
                   .levels = levels,
                   .drawings = drawings,
                   .store = store,
                   .sound = setup.sound,
                   .links = setup.links,
                   .adNetwork = adverts,
                   .downloads = downloads,
                   .random = random,
                   .runScript = scriptedLevels(lua::levelScript),
                   .log = log,
                   .exit = [this] { exited = true; }} {
        // The factory runs inside addChild, so the services must be complete by now, which is why
        // this is in the body.
        const Clip clip = underAdverts.addChild("", drawings.load("shell/shell.svg"), [this](const Clip& pages) {
            return std::make_unique<Mainclass>(pages, services);
        });
        // The clip owns the behaviour and this is only a borrowed pointer, good for as long as the
        // clip is on the stage.
        shell = dynamic_cast<Mainclass*>(clip.behaviour());
    }

    Log log;
    Settings settings;
    LevelRegistry levels = builtInLevels();
    SvgDrawings drawings;
    FileStore store;
    CurlDownloads downloads;
    Random random;
    Stage stage;
    // Added to the root before the adverts, so that they lie on top of the shell's pages.
    Clip underAdverts;
    LocalAdverts adverts;
    ShellServices services;
    Mainclass* shell = nullptr;
    // Set by the exit service and only read by Game::exited, so leaving tears nothing down in the
    // middle of an event.
    bool exited = false;
};

Game::Game(const Setup& setup) : members_(std::make_unique<Members>(setup)) {}

// Defined here because the unique_ptr can only delete Members where that type is complete.
Game::~Game() = default;

Stage& Game::stage() {
    return members_->stage;
}

void Game::backKey() {
    stage().dispatch([this] { members_->shell->handleKeys(); });
}

void Game::setActive(bool active) {
    stage().dispatch([this, active] {
        if (active) {
            members_->shell->onActivate();
        } else {
            // The event loop has already forgotten which pointer was down and will pass on no
            // release for it, so the stage must drop it here, before the shell hears of the pause.
            stage().losePointer();
            members_->shell->onDeactivate();
        }
    });
}

void Game::poll() {
    stage().dispatch([this] { members_->shell->pollDownload(); });
}

bool Game::downloading() const {
    return members_->downloads.busy();
}

bool Game::exited() const {
    return members_->exited;
}

Game::Status Game::status() const {
    const Mainclass& shell = *members_->shell;
    return {.page = shell.page(),
            .level = shell.lev(),
            .seconds = shell.progress().timeCount(shell.lev()),
            .score = shell.progress().gameScore(shell.lev()),
            .levelTimers = shell.visit() && shell.visit()->timerRunning() ? 1 : 0,
            .interstitials = shell.adverts().interstitials(),
            .videos = shell.adverts().videos()};
}

Clip Game::level() const {
    const Visit* visit = members_->shell->visit();
    // Without a visit the handle is blank, and callers may still use it: its questions answer
    // blank and its changes do nothing.
    return visit ? visit->bgClip() : Clip();
}

} // namespace kelvaro
