// MoreGamesPanel, the scrolling list of the maker's other games on the final results page.

#pragma once

#include "display/clip.h"
#include "shell/outlinks.h"

namespace kelvaro {

/// The scrolling list of the maker's other games, on the final results page.
class MoreGamesPanel : public Behaviour {
public:
    static constexpr std::string_view className = "hhyhhhncopy2_1393";

    MoreGamesPanel(Clip panel, const Outlinks& links);

private:
    void upFun();
    void downFun();
    void slideList(double by);
    void closeBtnFun();

    Clip panel_;
    Clip list_;
    Clip up_;
    Clip down_;
    bool movePanVar_ = false; ///< The list is sliding.
};

} // namespace kelvaro
