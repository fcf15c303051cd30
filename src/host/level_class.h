// LevelClass, a built-in level's drawing and how to make its rules, and the registry of them by class name.

#pragma once

#include "display/clip.h"
#include "host/level_host.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kelvaro {

/// A built-in level: its drawing, and the rules to run on it.
struct LevelClass {
    std::string drawing;
    std::function<std::unique_ptr<Behaviour>(const Clip&, LevelHost&)> create;
};

/// By class name, "level1" to "level10".
using LevelRegistry = std::map<std::string, LevelClass, std::less<>>;

} // namespace kelvaro
