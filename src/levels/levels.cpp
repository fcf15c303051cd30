// The ten built-in levels with their families, rules and puzzle rows, and the registry of those that can be played.

#include "levels/levels.h"

#include "levels/level1/cast.h"
#include "levels/level10/cast.h"
#include "levels/level2/cast.h"
#include "levels/level3/cast.h"
#include "levels/level4/cast.h"
#include "levels/level5/cast.h"
#include "levels/level6/cast.h"
#include "levels/level7/cast.h"
#include "levels/level8/cast.h"
#include "levels/level9/cast.h"
#include "scene/scene.h"

namespace kelvaro {

// Built on the first call and kept for the whole run, so the reference stays valid. The puzzle
// rows are made right then, while the rules are stored as functions and run only when called.
const std::vector<LevelContent>& builtInContent() {
    static const std::vector<LevelContent> content{
        {"level1", familyF1, level1::rules, {}},
        {"level2", familyF2, level2::rules, level2::puzzles()},
        {"level3", familyF2, level3::rules, level3::puzzles()},
        {"level4", familyF1, level4::rules, level4::puzzles()},
        {"level5", familyF1, level5::rules, level5::puzzles()},
        {"level6", familyF3, level6::rules, level6::puzzles()},
        {"level7", familyF3, level7::rules, level7::puzzles()},
        {"level8", familyF3, level8::rules, level8::puzzles()},
        {"level9", familyF3, level9::rules, level9::puzzles()},
        {"level10", familyF4, level10::rules, level10::puzzles()},
    };
    return content;
}

LevelRegistry builtInLevels() {
    LevelRegistry registry;
    for (const LevelContent& level : builtInContent()) {
        // An empty function tests false, which leaves out a level without rules; the ten rows
        // above all have them.
        if (level.rules) {
            // Built once per level and captured by the factory, so every scene of that level
            // shares one constant object, which lives at least as long as the factory.
            const auto rules = std::make_shared<const LevelRules>(level.rules());
            registry.emplace(level.name, LevelClass{level.drawing(), [rules](const Clip& clip, LevelHost& host) {
                                                        return std::make_unique<Scene>(clip, host, rules);
                                                    }});
        }
    }
    return registry;
}

} // namespace kelvaro
