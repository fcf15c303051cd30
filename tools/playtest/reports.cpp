// The JSON of the state and targets commands.

#include "playtest/reports.h"

#include "playtest/reach.h"

#include <cmath>
#include <sstream>

namespace kelvaro::playtest {

// Every key is present at all times, so `expect` can ask for any of them: without a built-in
// level, `strip` and `flags` are empty arrays and `selected` is `Item::None`.
Json stateOf(const Player& player) {
    const Game& game = player.game();
    const Game::Status status = game.status();
    const Scene* scene = player.scene();
    return {
        {"page", game.exited() ? "exited" : status.page},
        {"level", status.level},
        {"view", game.level().label()},
        {"strip", scene ? Json(scene->strip().items()) : Json::array()},
        {"selected", scene ? scene->selected() : Item::None},
        {"flags", scene ? Json(scene->state().flags) : Json::array()},
        {"seconds", status.seconds},
        {"score", status.score},
        {"interstitials", status.interstitials},
        {"videos", status.videos},
        {"links", player.linksOpened()},
        {"music", player.loopsPlaying()},
    };
}

Json transcriptOf(const Player& player) {
    Json actions = Json::array();
    std::istringstream lines(player.transcript());
    for (std::string line; std::getline(lines, line);) {
        actions.push_back(line);
    }
    return actions;
}

Json targetsOf(const Player& player) {
    using std::lround;
    // One snapshot serves the whole list, so all the targets belong to the same moment.
    const Reach reach(player.stage());
    Json targets = Json::array();
    for (const Clip& clip : reach.clips()) {
        // `clips` also lists blockers, which aren't wired and so are no targets. A wired clip that
        // is covered everywhere has no point and is left out too.
        if (const auto point = clip.wired() ? reach.pointOn(clip) : std::nullopt) {
            // Left, top, width and height. Parts of the box may be covered, so a tap should use
            // `x` and `y`, which `pointOn` has already rounded and tested.
            const Rect box = reach.box(clip);
            targets.push_back({
                {"name", clip.path()},
                {"x", lround(point->x)},
                {"y", lround(point->y)},
                {"box", {lround(box.left), lround(box.top), lround(box.width()), lround(box.height())}},
            });
        }
    }
    return targets;
}

} // namespace kelvaro::playtest
