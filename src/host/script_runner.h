// ScriptRunner, how the shell has a downloaded level's script run on its drawing.

#pragma once

#include "display/clip.h"
#include "host/level_host.h"

#include <functional>
#include <memory>
#include <string>

namespace kelvaro {

/// Runs a downloaded level's script on its drawing. It calls `fail` with the reason if the script goes wrong.
using ScriptRunner = std::function<std::unique_ptr<Behaviour>(const Clip&, LevelHost&, const std::string& script,
                                                              std::function<void(const std::string&)> fail)>;

} // namespace kelvaro
