// ShellServices, what the game hands the shell to work with.

#pragma once

#include "display/drawings.h"
#include "display/random.h"
#include "host/level_class.h"
#include "host/script_runner.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace kelvaro {

/// What the shell is given to work with. All of it outlives the shell.
struct ShellServices {
    const Settings& settings;
    const LevelRegistry& levels;
    Drawings& drawings;
    Store& store;
    Sound& sound;
    Links& links;
    AdNetwork& adNetwork;
    Downloads& downloads;
    Random& random;
    ScriptRunner runScript;
    Log log;
    Action exit;
};

} // namespace kelvaro
