// The shell's pages from splash to final results, the options panel, and what comes from outside.

#include "shell/shell.h"

#include "host/pages.h"
#include "shell/exit_panel.h"
#include "shell/level_pager.h"
#include "shell/more_games.h"

namespace kelvaro {

using namespace std::chrono_literals;

namespace {

// The shell's frame numbers, counted from 1. Their order matters, since page() takes everything
// before Title for the splash.
enum Frame { Splash = 1, AfterSplash, Title, LevelSelect, GamePage, LevelComplete, FinalResults };

constexpr int splashTicks = 100;
constexpr Point optionsOpen{560, 328};
constexpr Point optionsAway{600, -350};

void slide(const Clip& panel, Point to) {
    panel.tween({.duration = 500ms, .x = to.x, .y = to.y});
}

} // namespace

// Building the members already has effects: Adverts shows the banner and Progress reads the store.
Mainclass::Mainclass(Clip shell, const ShellServices& services)
    : shell_(std::move(shell)), services_(services), adverts_(services.adNetwork, services.settings),
      progress_(services.store), music_(services.sound), links_(services.links, services.settings) {}

BehaviourFactory Mainclass::findClass(std::string_view className) {
    // A level's clips ask here last, and are not to be given the shell's classes.
    if (className != MoreGamesPanel::className || shell_.frame() == GamePage) {
        return {};
    }
    // The panel's buttons keep a reference to `links_`, so the shell has to outlive the panel.
    return [this](const Clip& panel) { return std::make_unique<MoreGamesPanel>(panel, links_); };
}

// Pages

std::string Mainclass::page() const {
    if (shell_.frame() < Title) {
        return std::string(pages::splash);
    }
    // The final results go by a fixed name tied to their frame number, here and in showPage. The
    // other pages from Title on go by their frame's label.
    return shell_.frame() == FinalResults ? std::string(pages::finalResults) : shell_.label();
}

void Mainclass::showPage(std::string_view page) {
    if (page == pages::finalResults) {
        shell_.gotoFrame(FinalResults);
    } else {
        shell_.gotoFrame(page);
    }
}

void Mainclass::enterFrame(int frame) {
    // The clip is not held here, so it plays on from the splash into Title, which does hold it.
    if (frame == AfterSplash) {
        return;
    }
    shell_.hold();
    // Leaving the game by a button of the options panel does not hide this, so each page hides it
    // on arrival.
    shell_.child("stopPanel").hide();
    // This comes before the switch, so that it ends what the page being left had under way and
    // nothing that the new page starts.
    services_.downloads.cancel();
    switch (frame) {
    case Splash: return enterSplash();
    case Title: return enterTitle();
    case LevelSelect: return enterLevelSelect();
    case GamePage: return enterGame();
    case LevelComplete: return enterLevelComplete();
    default: return enterFinalResults();
    }
}

void Mainclass::enterSplash() {
    // The game is loaded before it is shown, so the splash lasts just its least time.
    shell_.after(splashTicks * frameTime + 1s, [this] { shell_.playFrom(AfterSplash); });
    shell_.expectFrames({std::string(pages::title)});
}

void Mainclass::enterTitle() {
    shell_.child("play_btn").onPress([this] { showPage(pages::levelSelect); });
    music_.start();
    // From here on the music follows the activation of the app, until the final results turn that
    // off.
    hearsActivation_ = true;
    wireRateAndMore();
    music_.wireButton(shell_.child("sound1"));
    shell_.expectFrames({std::string(pages::levelSelect)});
}

void Mainclass::enterLevelSelect() {
    wireRateAndMore();
    setUpLevelPager(shell_, lev_, progress_.selectCnt(), [this](int level) {
        // Set before the page changes, because enterGame builds its visit from `lev_`.
        lev_ = level;
        showPage(pages::game);
    });
    shell_.expectFrames({std::string(pages::game)});
}

void Mainclass::enterGame() {
    // The new visit is built in full before the assignment destroys the one it replaces, so for a
    // moment both exist.
    visit_ = std::make_unique<Visit>(shell_, lev_, services_, progress_, adverts_,
                                     [this](std::string_view page) { showPage(page); });
    shell_.child("options").onClick([this] { optionsFunc(); });
    shell_.child("optionsPanel").expectAt({optionsOpen});
    shell_.expectFrames({std::string(pages::levelComplete)});
}

void Mainclass::enterLevelComplete() {
    adverts_.videoAdFun();
    shell_.child("nextbtnn").onPress([this] { showPage(pages::levelSelect); });
    shell_.child("levelscore_txt").setText(std::to_string(progress_.gameScore(lev_)));
    wireRateAndMore();
    shell_.expectFrames({std::string(pages::levelSelect)});
}

void Mainclass::enterFinalResults() {
    adverts_.videoAdFun();
    shell_.child("totaltime_mc").setText(minutesAndSeconds(progress_.overallTime()));
    shell_.child("totalscore_mc").setText(std::to_string(progress_.overallScore()));
    shell_.child("Again_btn").onPress([this] {
        // Puts the stored seconds and scores back in place of what replays have changed in memory.
        // A level with nothing stored keeps the values it has.
        progress_.final_refresh();
        backToTitle();
    });
    // Cleared before the store page is opened, so that a deactivation which this brings about
    // leaves the music as it is. enterTitle sets it again.
    hearsActivation_ = false;
    links_.rateFun();
    wireRateAndMore();
    shell_.expectFrames({std::string(pages::title)});
}

void Mainclass::wireRateAndMore() {
    shell_.child("Rate_mc").onClick([this] { links_.rateFun(); });
    shell_.child("more_btn").onClick([this] { links_.decorefun(); });
}

void Mainclass::backToTitle() {
    // The stop also clears the music's playing state, so enterTitle starts the loop afresh instead
    // of finding it already playing. If muted, it stays silent.
    music_.stop();
    showPage(pages::title);
}

// The options panel. It leaves with the game page, so only closing it needs a slide.

void Mainclass::optionsFunc() {
    const Clip panel = shell_.child("optionsPanel");
    adverts_.interAdFun();
    shell_.child("stopPanel").show();
    slide(panel, optionsOpen);
    // `visit_` is set here, since only enterGame wires the button that leads to this method.
    visit_->setPaused(true);
    panel.child("closeOp").onClick([this] { closeOptionsPanel(); });
    // This button and the level select one leave without resuming the visit, as the next enterGame
    // makes a new one.
    panel.child("menuBtn").onClick([this] { backToTitle(); });
    panel.child("walk_mc").onClick([this] { links_.walkFun(lev_); });
    panel.child("levelSelectBtn").onClick([this] { showPage(pages::levelSelect); });
    // Wired at each opening, which also brings the button's picture up to date if the music was
    // muted elsewhere.
    music_.wireButton(panel.child("sound"));
}

void Mainclass::closeOptionsPanel() {
    visit_->setPaused(false);
    shell_.child("stopPanel").hide();
    slide(shell_.child("optionsPanel"), optionsAway);
}

// From outside

void Mainclass::handleKeys() {
    showExitPanel(shell_.child("gamesClose_mc"), [this] {
        // Stopped here because `exit` is handed in from outside and nothing else in this handler
        // silences the loop.
        music_.stop();
        services_.exit();
    });
}

void Mainclass::onActivate() {
    if (hearsActivation_) {
        // Does not restart a loop that is already playing, and a muted game stays silent.
        music_.start();
    }
}

void Mainclass::onDeactivate() {
    if (hearsActivation_) {
        music_.stop();
    }
}

void Mainclass::pollDownload() {
    // Leaving the game page cancels a download, so a result always belongs to the visit under way.
    if (const auto result = services_.downloads.takeResult()) {
        visit_->onBytesComplete(*result);
    }
}

} // namespace kelvaro
