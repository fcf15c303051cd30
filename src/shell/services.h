#pragma once

#include "host/level_host.h"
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
