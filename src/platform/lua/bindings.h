// What a script can do, as docs/downloadable-levels.md lists it. Both calls are made from inside the sandbox.

#pragma once

#include "host/level_host.h"
#include "platform/lua/sandbox.h"

namespace kelvaro::lua {

/// Sets the globals `level` and `shell`.
void bind(lua_State* state, const Clip& level, LevelHost& host);
void pushClip(lua_State* state, const Clip& clip);

} // namespace kelvaro::lua
