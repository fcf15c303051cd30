// LittleLevel, a level of bare tap areas that suits any family, with a shell that notes what is asked.

#pragma once

#include "display/stage.h"
#include "host/level_host.h"
#include "scene/phrases.h"
#include "scene/scene.h"

namespace kelvaro {

/// A level of bare tap areas that suits any family, with a shell that notes what is asked of it.
/// Its views are "bg1", which offers items 1 to 3 and two pieces, "near", with two use hotspots and two tiles, "far",
/// whose camera glides closer to a bell or on to "near", and, where the family flips main views, "side".
class LittleLevel : public LevelHost {
public:
    static constexpr Item tool{1};
    static constexpr Item box{2}; ///< It has a panel.
    static constexpr Item spare{3};
    static constexpr Pieces coins{Item{4}, 2, "coin", {"k", 1}, "ggcout", {"ggvar"}, Pieces::CountIn{"count"}};
    static constexpr Target lock{.name = "lock"};
    static constexpr Target slot{.name = "slot"};
    static constexpr std::string_view scenery = "scenery";
    static constexpr std::string_view sceneryBack = "farback";
    static constexpr Flag bellSeen{"clue1"};
    static constexpr Flag bellRung{"rung"};
    static constexpr Hook tidy{"tidy"};
    static constexpr const char* order = "ranks"; ///< Item 3 stands for 1 and item 1 for 2.

    explicit LittleLevel(const Family& family, const StripVariant& variant = stripB);

    /// Presses and releases on that clip's middle, whatever lies there.
    void tap(std::string_view path);
    void tapIcon(Item item);
    void take(Item item);
    void wait(Time span) { stage.advanceTo(stage.now() + span); }

    void startTimer() override { calls.emplace_back("startTimer"); }
    void stopTimer() override { calls.emplace_back("stopTimer"); }
    void scoreFunc() override { calls.emplace_back("scoreFunc"); }
    void incFunc() override { calls.emplace_back("incFunc"); }
    [[nodiscard]] int timeCount() const override { return 0; }
    [[nodiscard]] int gameScore() const override { return 0; }
    void gotoPage(std::string_view label) override { calls.emplace_back(label); }
    void interAdFun() override {}
    void videoAdFun() override {}
    [[nodiscard]] Clip options() const override { return shell_.child("options"); }
    [[nodiscard]] Clip ophide() const override { return shell_.child("ophide"); }
    Random& random() override { return random_; }

    std::vector<std::string> calls;
    Stage stage;
    Scene* scene = nullptr;

private:
    void tap(const Clip& clip);

    Clip shell_;
    Random random_{0};
};

} // namespace kelvaro
