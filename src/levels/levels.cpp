#include "levels/levels.h"

#include "levels/level1/cast.h"
#include "levels/level4/cast.h"
#include "levels/level5/cast.h"
#include "scene/scene.h"

namespace kelvaro {

namespace {

LevelRegistry::value_type entry(const std::string& name, LevelRules rules) {
    const auto shared = std::make_shared<const LevelRules>(std::move(rules));
    return {name, {"levels/" + name + "/level.svg", [shared](const Clip& level, LevelHost& host) {
                       return std::make_unique<Scene>(level, host, shared);
                   }}};
}

} // namespace

LevelRegistry builtInLevels() {
    return {
        entry("level1", level1::rules()),
        entry("level4", level4::rules()),
        entry("level5", level5::rules()),
    };
}

} // namespace kelvaro
