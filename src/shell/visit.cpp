// A visit of the game page: the level brought or downloaded, its timer, and what it asks of the shell.

#include "shell/visit.h"

#include <utility>

namespace kelvaro {

using namespace std::chrono_literals;

// Brings a level into the game page, from the built-in table or by download, and passes what the
// level asks for on to the progress, the adverts and the shell while the container clip exists.
// The constructor only schedules the start. A download comes back later through onBytesComplete;
// both ways meet in add, which makes the level's clip or, on a std::runtime_error, ends in fail. A
// single timer on the container counts the seconds, and updateTimer alone starts or cancels it
// from counting_ and paused_.
Visit::Visit(const Clip& shell, int lev, const ShellServices& services, Progress& progress, Adverts& adverts,
             std::function<void(std::string_view)> showPage)
    : lev_(lev), services_(services), progress_(progress), adverts_(adverts), showPage_(std::move(showPage)),
      container_(shell.child("cont_mc")), loader_(shell.child("loader_mc")), options_(shell.child("options")),
      ophide_(shell.child("ophide")) {
    container_.after(10ms, [this] { startFunc(); });
}

// Bringing the level

void Visit::startFunc() {
    if (lev_ > lastBuiltInLevel) {
        download();
    } else if (const auto found = services_.levels.find("level" + std::to_string(lev_));
               found != services_.levels.end()) {
        add([&] { return services_.drawings.load(found->second.drawing); },
            [&](const Clip& level, const Drawing&) { return found->second.create(level, *this); });
    } else {
        fail("it is not in this version of the game");
    }
}

void Visit::download() {
    const auto source = services_.settings.URLArray.find(lev_);
    if (source == services_.settings.URLArray.end() || source->second.address.empty() ||
        source->second.digest.empty()) {
        fail("the settings give no address and digest for it");
    } else {
        services_.downloads.fetch(source->second.address, source->second.digest);
    }
}

void Visit::onBytesComplete(const Downloads::Result& download) {
    if (!download.failure.empty()) {
        fail(download.failure);
        return;
    }
    add([&] { return services_.drawings.parse("download", download.content); },
        [this](const Clip& level, const Drawing& drawing) {
            // Started before the script runs, so that a script which calls stopTimer while it is
            // being set up finds the timer running and has the last word.
            startTimer();
            return services_.runScript(level, *this, drawing.script, [this](const std::string& why) { fail(why); });
        });
}

void Visit::add(const std::function<DrawingPtr()>& read,
                const std::function<std::unique_ptr<Behaviour>(const Clip&, const Drawing&)>& create) {
    try {
        const DrawingPtr drawing = read();
        loader_.hide();
        // bgClip_ is assigned before create is called, so a fail from within the level's own
        // set-up already has the clip to remove.
        container_.addChild("bgClip", drawing, [&](const Clip& level) { return create(bgClip_ = level, *drawing); });
    } catch (const std::runtime_error& error) {
        fail(error.what());
    }
}

void Visit::fail(const std::string& reason) {
    services_.log("level " + std::to_string(lev_) + " cannot be played: " + reason);
    stopTimer();
    bgClip_.remove();
    loader_.show();
    options_.show();
    ophide_.hide();
}

// Timing it

void Visit::setPaused(bool paused) {
    paused_ = paused;
    updateTimer();
}

void Visit::startTimer() {
    counting_ = true;
    updateTimer();
}

void Visit::stopTimer() {
    counting_ = false;
    updateTimer();
}

void Visit::updateTimer() {
    if (!counting_ || paused_) {
        // The id goes back to 0 with the cancel, so the next start makes a new timer. That one
        // begins a full second: paused 0.7 s into a second, the level gets its next count 1 s
        // after the pause ends.
        container_.cancel(std::exchange(tId_, 0));
    } else if (tId_ == 0) {
        tId_ = container_.every(1s, [this] { progress_.timerFunc(lev_); });
    }
}

// What it asks of the shell

void Visit::scoreFunc() {
    if (!over()) {
        // Stopped first, so that no further second is added once the score is taken.
        stopTimer();
        progress_.scoreFunc(lev_);
    }
}

void Visit::incFunc() {
    if (!over()) {
        progress_.incFunc(lev_);
    }
}

void Visit::gotoPage(std::string_view label) {
    if (!over()) {
        showPage_(label);
    }
}

void Visit::interAdFun() {
    if (!over()) {
        adverts_.interAdFun();
    }
}

void Visit::videoAdFun() {
    if (!over()) {
        adverts_.videoAdFun();
    }
}

} // namespace kelvaro
