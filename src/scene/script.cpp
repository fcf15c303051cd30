#include "scene/script.h"

#include "scene/scene.h"

namespace kelvaro {

Condition::Condition(Flag flag) : test_([flag](const Scene& scene) { return scene.isSet(flag); }) {}

Condition operator&&(const Condition& first, const Condition& second) {
    return Condition([=](const Scene& scene) { return first.holds(scene) && second.holds(scene); });
}

Condition operator||(const Condition& first, const Condition& second) {
    return !(!first && !second);
}

Condition operator!(const Condition& condition) {
    return Condition([=](const Scene& scene) { return !condition.holds(scene); });
}

} // namespace kelvaro
