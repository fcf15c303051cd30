// The clip methods and shell functions that a script may call, each checked, charged and bounded.

#include "platform/lua/bindings.h"

#include "host/pages.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvaro::lua {

namespace {

// The names under which the metatables are registered. `luaL_checkudata` compares against them, so
// a timer passed where a clip belongs raises a Lua error instead of being cast.
constexpr const char* clipType = "clip";
constexpr const char* timerType = "timer";
constexpr long callCost = 100;
/// A save waits for the disk, so only a few a second are allowed.
constexpr long saveCost = 300'000;
/// How much a clip may be magnified in all, with the clips around it. The drawing's check has let through nothing
/// that grows beyond what the drawing library draws quickly at this.
constexpr double largestMagnification = 30;

// Arguments and results

double number(lua_State* state, int index) {
    const double value = luaL_checknumber(state, index);
    // Not a number fails this comparison too, so the callers get only finite values.
    luaL_argcheck(state, std::abs(value) <= 1e6, index, "out of range");
    return value;
}

/// At least 10 ms, so that no chain of timers keeps the clock from moving on.
Time delay(lua_State* state, int index) {
    // The script gives milliseconds: 5 becomes 10, and 33.4 becomes 33. With the limit in
    // `number`, no delay exceeds 1000 seconds.
    return std::chrono::milliseconds(std::lround(std::max(number(state, index), 10.0)));
}

std::string text(lua_State* state, int index) {
    std::string value = luaL_checkstring(state, index);
    luaL_argcheck(state, value.size() <= 200, index, "too long");
    return value;
}

int frameNumber(lua_State* state, int index) {
    // The fraction is cut off, so 2.9 means frame 2. The range check in `number` comes first
    // because converting a huge or undefined double to `int` is undefined behaviour.
    return static_cast<int>(number(state, index));
}

Action function(lua_State* state, int index) {
    return Sandbox::of(state).keep(index);
}

double magnificationOf(const Clip& clip) {
    // The size of the larger axis counts, whatever its sign: a clip mirrored and doubled by -2 has
    // magnification 2.
    return std::max(std::abs(clip.scale().x), std::abs(clip.scale().y));
}

/// The most that the clips inside it are magnified, relative to it.
double largestInside(lua_State* state, const Clip& clip) {
    // Starts at 1 for the clip's own content, so children that are shrunk never lower the result.
    // A child at 2 that holds one at 3 gives 6, and a sibling at 4 leaves it at 6.
    double largest = 1;
    for (const Clip& child : clip.children()) {
        // The walk visits the whole tree below the clip, so it is paid for by its size on top of
        // the fixed cost of the call.
        Sandbox::of(state).charge(1);
        largest = std::max(largest, magnificationOf(child) * largestInside(state, child));
    }
    return largest;
}

/// Raises an error unless the clip may have this scale, with whatever is around it and inside it.
double checkedScale(lua_State* state, int index, const Clip& clip, double scale) {
    // The clip's present scale is left out, as the new one replaces it. With 2 around it and 3
    // inside, a scale of 5 gives just 30 and passes, while 6 gives 36 and raises the error.
    double around = 1;
    for (Clip outer = clip.parent(); outer.exists(); outer = outer.parent()) {
        around *= magnificationOf(outer);
    }
    luaL_argcheck(state, std::abs(scale) * around * largestInside(state, clip) <= largestMagnification, index,
                  "magnifies too much");
    return scale;
}

std::optional<double> field(lua_State* state, int table, const char* name) {
    const bool given = lua_getfield(state, table, name) != LUA_TNIL;
    const auto value = given ? std::optional(number(state, -1)) : std::nullopt;
    // The value must be converted before it is popped, and popped even when it is nil: `call`
    // counts whatever is left on the stack as results.
    lua_pop(state, 1);
    return value;
}

/// A script can cancel only the timers that it holds, so it gets them as objects and not as numbers.
void pushTimer(lua_State* state, TimerId timer) {
    *static_cast<TimerId*>(lua_newuserdatauv(state, sizeof timer, 0)) = timer;
    luaL_setmetatable(state, timerType);
}

// Calls. Each pushes its results and books its cost afterwards, which also stops a script that has failed meanwhile.

template <typename Subject> struct Function {
    const char* name;
    void (*call)(lua_State*, Subject);
};

// The first upvalue is the entry in the function table. The results are counted by how far the
// stack has grown, so `position` returns 2 and `hold` returns 0; a function must leave nothing
// there but its results.
template <typename Subject> int call(lua_State* state, Subject subject) {
    const auto* function = static_cast<const Function<Subject>*>(lua_touserdata(state, lua_upvalueindex(1)));
    const int arguments = lua_gettop(state);
    function->call(state, subject);
    Sandbox::of(state).charge(callCost);
    return lua_gettop(state) - arguments;
}

// A method call such as `clip:hold()` passes the clip as argument 1, so the methods read their own
// arguments from index 2. The shell's functions have no such argument and start at 1.
int callOnClip(lua_State* state) {
    return call<const Clip&>(state, *static_cast<const Clip*>(luaL_checkudata(state, 1, clipType)));
}

int callOnShell(lua_State* state) {
    return call<LevelHost&>(state, *static_cast<LevelHost*>(lua_touserdata(state, lua_upvalueindex(2))));
}

// The closures keep bare pointers to the entries and to the host, so `functions` must have static
// storage and `host` must outlive the Lua state.
template <typename Functions>
void pushTable(lua_State* state, const Functions& functions, lua_CFunction caller, LevelHost& host) {
    lua_newtable(state);
    for (const auto& function : functions) {
        lua_pushlightuserdata(state, const_cast<void*>(static_cast<const void*>(&function)));
        lua_pushlightuserdata(state, &host);
        // Takes the two pointers off the stack as upvalues in the order pushed: the entry is 1 and
        // the host 2, as `call` and `callOnShell` expect.
        lua_pushcclosure(state, caller, 2);
        lua_setfield(state, -2, function.name);
    }
}

void gotoFrame(lua_State* state, const Clip& clip) {
    // Goes by the actual type, because Lua would also convert between the two: the string "5" is
    // passed on as text, the number 5 as a frame number.
    if (lua_type(state, 2) == LUA_TSTRING) {
        clip.gotoFrame(text(state, 2));
    } else {
        clip.gotoFrame(frameNumber(state, 2));
    }
}

void tween(lua_State* state, const Clip& clip) {
    luaL_checktype(state, 3, LUA_TTABLE);
    // A field that the script leaves out stays empty in the tween. The one scale serves both axes,
    // and is checked before the tween is started.
    auto scale = field(state, 3, "scale");
    if (scale) {
        scale = checkedScale(state, 3, clip, *scale);
    }
    clip.tween({.duration = delay(state, 2),
                .x = field(state, 3, "x"),
                .y = field(state, 3, "y"),
                .scaleX = scale,
                .scaleY = scale,
                .alpha = field(state, 3, "alpha"),
                .onComplete = lua_isnoneornil(state, 4) ? nullptr : function(state, 4)});
}

void position(lua_State* state, const Clip& clip) {
    lua_pushnumber(state, clip.position().x);
    lua_pushnumber(state, clip.position().y);
}

using L = lua_State*;
using C = const Clip&;

// The names are what scripts call. The lambdas capture nothing, so they convert to the plain
// function pointers that `Function` holds.
constexpr auto clipMethods = std::to_array<Function<C>>({
    {"child", [](L l, C clip) { pushClip(l, clip.child(text(l, 2))); }},
    {"exists", [](L l, C clip) { lua_pushboolean(l, clip.exists()); }},
    {"frame", [](L l, C clip) { lua_pushinteger(l, clip.frame()); }},
    {"label", [](L l, C clip) { lua_pushstring(l, clip.label().c_str()); }},
    {"gotoFrame", gotoFrame},
    {"playFrom", [](L l, C clip) { clip.playFrom(frameNumber(l, 2)); }},
    {"hold", [](L, C clip) { clip.hold(); }},
    {"visible", [](L l, C clip) { lua_pushboolean(l, clip.visible()); }},
    {"show", [](L, C clip) { clip.show(); }},
    {"hide", [](L, C clip) { clip.hide(); }},
    {"position", position},
    {"setPosition", [](L l, C clip) { clip.setPosition({number(l, 2), number(l, 3)}); }},
    {"setScale",
     [](L l, C clip) {
         const double scale = checkedScale(l, 2, clip, number(l, 2));
         clip.setScale({scale, scale});
     }},
    {"setRotation", [](L l, C clip) { clip.setRotation(number(l, 2)); }},
    {"setAlpha", [](L l, C clip) { clip.setAlpha(number(l, 2)); }},
    {"setText", [](L l, C clip) { clip.setText(text(l, 2)); }},
    {"setGlow", [](L l, C clip) { clip.setGlow(lua_toboolean(l, 2) ? std::optional(Glow()) : std::nullopt); }},
    {"onPress", [](L l, C clip) { clip.onPress(function(l, 2)); }},
    {"onClick", [](L l, C clip) { clip.onClick(function(l, 2)); }},
    {"unwire", [](L, C clip) { clip.unwire(); }},
    {"after", [](L l, C clip) { pushTimer(l, clip.after(delay(l, 2), function(l, 3))); }},
    {"every", [](L l, C clip) { pushTimer(l, clip.every(delay(l, 2), function(l, 3))); }},
    {"cancel", [](L l, C clip) { clip.cancel(*static_cast<TimerId*>(luaL_checkudata(l, 2, timerType))); }},
    {"tween", tween},
});

template <void (LevelHost::*saving)()> void save(lua_State* state, LevelHost& host) {
    // Booked before the save, unlike `callCost`, which `call` adds once the function has returned.
    Sandbox::of(state).charge(saveCost);
    (host.*saving)();
    Sandbox::of(state).forgiveTime();
}

void gotoPage(lua_State* state, LevelHost& host) {
    const std::string page = text(state, 1);
    // An unknown page raises a Lua error here, before the host is asked to go anywhere.
    luaL_argcheck(state, pages::isDestination(page), 1, "no such page");
    host.gotoPage(page);
    Sandbox::of(state).forgiveTime();
}

using H = LevelHost&;

constexpr auto shellFunctions = std::to_array<Function<H>>({
    {"startTimer", [](L, H host) { host.startTimer(); }},
    {"stopTimer", [](L, H host) { host.stopTimer(); }},
    {"timeCount", [](L l, H host) { lua_pushinteger(l, host.timeCount()); }},
    {"gameScore", [](L l, H host) { lua_pushinteger(l, host.gameScore()); }},
    {"scoreFunc", save<&LevelHost::scoreFunc>},
    {"incFunc", save<&LevelHost::incFunc>},
    {"options", [](L l, H host) { host.options().setVisible(lua_toboolean(l, 1)); }},
    {"ophide", [](L l, H host) { host.ophide().setVisible(lua_toboolean(l, 1)); }},
    {"interAdFun", [](L, H host) { host.interAdFun(); }},
    {"videoAdFun", [](L, H host) { host.videoAdFun(); }},
    {"gotoPage", gotoPage},
    {"random", [](L l, H host) { lua_pushnumber(l, host.random().next()); }},
});

} // namespace

void pushClip(lua_State* state, const Clip& clip) {
    // Lua provides only raw memory, so the clip is copied into it by placement new. The metatable
    // follows afterwards, so that its `__gc` can never meet a clip that has not been constructed.
    new (lua_newuserdatauv(state, sizeof(Clip), 0)) Clip(clip);
    luaL_setmetatable(state, clipType);
}

void bind(lua_State* state, const Clip& level, LevelHost& host) {
    // Both metatables must exist before the first clip or timer is pushed. The one for timers
    // stays empty: it serves only to mark the type.
    luaL_newmetatable(state, timerType);
    luaL_newmetatable(state, clipType);
    pushTable(state, clipMethods, callOnClip, host);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, [](lua_State* inside) {
        // Runs just the destructor, as Lua frees the memory itself.
        std::destroy_at(static_cast<Clip*>(lua_touserdata(inside, 1)));
        return 0;
    });
    lua_setfield(state, -2, "__gc");
    // Removes both metatables from the stack; the registry keeps them under their names.
    lua_pop(state, 2);

    pushClip(state, level);
    lua_setglobal(state, "level");
    pushTable(state, shellFunctions, callOnShell, host);
    lua_setglobal(state, "shell");
}

} // namespace kelvaro::lua
