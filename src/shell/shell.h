// Mainclass, the shell: a clip whose frames are the game's pages.

#pragma once

#include "shell/music.h"
#include "shell/outlinks.h"
#include "shell/visit.h"

namespace kelvaro {

/// The shell: a clip whose frames are the game's pages, with what lasts from one page to the next.
class Mainclass final : public Behaviour {
public:
    Mainclass(Clip shell, const ShellServices& services);

    void enterFrame(int frame) override;
    BehaviourFactory findClass(std::string_view className) override;

    /// The back key.
    void handleKeys();
    void onActivate();
    void onDeactivate();
    /// Takes up a download that has ended.
    void pollDownload();

    /// One of the `pages`.
    [[nodiscard]] std::string page() const;
    /// The level chosen last.
    [[nodiscard]] int lev() const { return lev_; }
    [[nodiscard]] const Progress& progress() const { return progress_; }
    [[nodiscard]] const Adverts& adverts() const { return adverts_; }
    /// The last visit of the game page, which may be over; null before the first.
    [[nodiscard]] const Visit* visit() const { return visit_.get(); }

private:
    void showPage(std::string_view page);
    void enterSplash();
    void enterTitle();
    void enterLevelSelect();
    void enterGame();
    void enterLevelComplete();
    void enterFinalResults();
    void wireRateAndMore();
    void backToTitle();

    void optionsFunc();
    void closeOptionsPanel();

    Clip shell_;
    const ShellServices& services_;
    Adverts adverts_;
    Progress progress_;
    Music music_;
    Outlinks links_;
    int lev_ = lastPlayableLevel;
    bool hearsActivation_ = false;
    std::unique_ptr<Visit> visit_;
};

} // namespace kelvaro
