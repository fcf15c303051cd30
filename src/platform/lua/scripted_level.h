#pragma once

#include "host/level_host.h"

namespace kelvaro {

/// The `ScriptRunner` for Lua. Nothing of the script runs before the drawing has been put on the stage whole.
[[nodiscard]] std::unique_ptr<Behaviour> runLuaLevel(const Clip& level, LevelHost& host, const std::string& script,
                                                     std::function<void(const std::string&)> fail);

} // namespace kelvaro
