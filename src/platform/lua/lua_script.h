// The LevelScript for scripts in Lua.

#pragma once

#include "host/level_host.h"
#include "scripted/level_script.h"

#include <functional>
#include <memory>
#include <string>

namespace kelvaro::lua {

/// A downloaded level's script in Lua, run in a sandbox of its own. It calls `fail` with the reason if it goes wrong.
[[nodiscard]] std::unique_ptr<LevelScript> levelScript(const Clip& level, LevelHost& host, const std::string& source,
                                                       std::function<void(const std::string&)> fail);

} // namespace kelvaro::lua
