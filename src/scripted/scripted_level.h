// The script runner for downloaded levels, given a maker of scripts in their language.

#pragma once

#include "host/level_host.h"
#include "host/script_runner.h"
#include "scripted/level_script.h"

#include <functional>
#include <memory>
#include <string>

namespace kelvaro {

/// Makes a downloaded level's script from its source. The script calls `fail` with the reason if it goes wrong.
using ScriptMaker = std::function<std::unique_ptr<LevelScript>(
    const Clip& level, LevelHost& host, const std::string& source, std::function<void(const std::string&)> fail)>;

/// The `ScriptRunner` for the scripts that `make` understands. Nothing of a script runs before the drawing has been
/// put on the stage whole.
[[nodiscard]] ScriptRunner scriptedLevels(ScriptMaker make);

} // namespace kelvaro
