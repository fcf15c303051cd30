// Visit, one visit of the game page, which brings the level and is its host.

#pragma once

#include "host/level_host.h"
#include "shell/adverts.h"
#include "shell/progress.h"
#include "shell/services.h"

namespace kelvaro {

/// One visit of the game page: it brings the level there, times it and is its host. Once the page has been left
/// nothing that the level still asks for is done.
class Visit final : public LevelHost {
public:
    Visit(const Clip& shell, int lev, const ShellServices& services, Progress& progress, Adverts& adverts,
          std::function<void(std::string_view)> showPage);

    /// The level, once it is there.
    [[nodiscard]] const Clip& bgClip() const { return bgClip_; }
    [[nodiscard]] bool timerRunning() const { return tId_ != 0 && !over(); }
    /// For as long as the options panel is open.
    void setPaused(bool paused);
    void onBytesComplete(const Downloads::Result& download);

    void startTimer() override;
    void stopTimer() override;
    void scoreFunc() override;
    void incFunc() override;
    [[nodiscard]] int timeCount() const override { return progress_.timeCount(lev_); }
    [[nodiscard]] int gameScore() const override { return progress_.gameScore(lev_); }
    void gotoPage(std::string_view label) override;
    void interAdFun() override;
    void videoAdFun() override;
    [[nodiscard]] Clip options() const override { return options_; }
    [[nodiscard]] Clip ophide() const override { return ophide_; }
    Random& random() override { return services_.random; }

private:
    [[nodiscard]] bool over() const { return !container_.exists(); }
    void startFunc();
    void download();
    void add(const std::function<DrawingPtr()>& read,
             const std::function<std::unique_ptr<Behaviour>(const Clip&, const Drawing&)>& create);
    void fail(const std::string& reason);
    void updateTimer();

    int lev_;
    const ShellServices& services_;
    Progress& progress_;
    Adverts& adverts_;
    std::function<void(std::string_view)> showPage_;
    Clip container_;
    Clip loader_;
    Clip options_;
    Clip ophide_;
    Clip bgClip_;
    TimerId tId_ = 0;
    bool counting_ = false;
    bool paused_ = false;
};

} // namespace kelvaro
