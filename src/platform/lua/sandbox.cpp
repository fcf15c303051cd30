// The sandbox's limits: memory by its allocator, work by instructions and real time, and no way out of it.

#include "platform/lua/sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kelvaro::lua {

namespace {

// 8 << 20 is 8,388,608 bytes, and `allocate` refuses any request that would lift the total above
// it.
constexpr std::size_t maxBytes = 8 << 20;
constexpr int maxKeptFunctions = 1000;
constexpr long instructionsPerSecond = 2'000'000;
/// A few instructions can do much, such as comparing long strings, so the real time is watched as well.
constexpr std::chrono::milliseconds timePerSecond{750};
// At one hook call per 100 instructions, 20,000 calls use up the allowance exactly and the next
// one raises the error.
constexpr int hookInterval = 100;

/// Opens a standard library and takes all out of it but the names given.
void openOnly(lua_State* state, const char* library, lua_CFunction open,
              std::initializer_list<std::string_view> names) {
    luaL_requiref(state, library, open, 1);
    // The key stays on top for `lua_next`. Lua lets a traversal clear existing fields, though not
    // add new ones.
    for (lua_pushnil(state); lua_next(state, -2) != 0;) {
        lua_pop(state, 1);
        if (std::ranges::count(names, lua_tostring(state, -1)) == 0) {
            lua_pushvalue(state, -1);
            lua_pushnil(state);
            lua_rawset(state, -4);
        }
    }
    lua_pop(state, 1);
}

} // namespace

// `lua_newstate` already calls `allocate`, which counts in `bytes_`. That works because `state_`
// is the last member: it is built after the counter and closed before the counter goes.
Sandbox::Sandbox(std::function<void(const std::string&)> onFailure)
    : onFailure_(std::move(onFailure)), state_(lua_newstate(allocate, this), &lua_close) {
    if (!state_) {
        throw std::runtime_error("there is no memory for its script");
    }
    const lua_Hook count = [](lua_State* state, lua_Debug*) { of(state).charge(hookInterval); };
    lua_sethook(state_.get(), count, LUA_MASKCOUNT, hookInterval);
}

Sandbox& Sandbox::of(lua_State* state) {
    void* sandbox = nullptr;
    // The constructor gave the allocator `this` as its user data, so the sandbox can be found from
    // the state alone.
    lua_getallocf(state, &sandbox);
    return *static_cast<Sandbox*>(sandbox);
}

void Sandbox::enter(const std::function<void(lua_State*)>& work) {
    if (failed_) {
        return;
    }
    lua_State* state = state_.get();
    const int top = lua_gettop(state);
    // Work can lead back in here through the host. Only the outermost entry restarts the clock, so
    // time spent in nested ones still counts.
    if (depth_++ == 0) {
        forgiveTime();
    }
    // A Lua error ends at `lua_pcall`. A C function for Lua cannot capture, so the work travels as
    // a light userdata and is popped before it runs.
    lua_pushcfunction(state, [](lua_State* inside) {
        const auto* protectedWork = static_cast<decltype(&work)>(lua_touserdata(inside, 1));
        lua_pop(inside, 1);
        (*protectedWork)(inside);
        // Runs shorter than the hook's interval would otherwise cost nothing. This also raises an
        // error in the outer work if a nested entry has failed.
        of(inside).charge(hookInterval);
        return 0;
    });
    lua_pushlightuserdata(state, const_cast<void*>(static_cast<const void*>(&work)));
    const bool succeeded = lua_pcall(state, 1, 0, 0) == LUA_OK;
    --depth_;
    // Only the first failure is reported, and before `lua_settop` drops the message from the
    // stack.
    if (!succeeded && !std::exchange(failed_, true)) {
        onFailure_(lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : "its script raised an error");
    }
    lua_settop(state, top);
}

void Sandbox::refill() {
    instructions_ = 0;
    timeSpent_ = {};
}

void Sandbox::run(const std::string& source) {
    // Mode "t" accepts source text only, not precompiled chunks. An error is raised with the
    // loader's message, so this must run within `enter`.
    if (luaL_loadbufferx(state_.get(), source.data(), source.size(), "=script", "t") != LUA_OK) {
        lua_error(state_.get());
    }
    lua_call(state_.get(), 0, 0);
}

void Sandbox::charge(long instructions) {
    const auto now = Clock::now();
    timeSpent_ += now - std::exchange(lastCharge_, now);
    instructions_ += instructions;
    if (failed_ || instructions_ > instructionsPerSecond || timeSpent_ > timePerSecond) {
        luaL_error(state_.get(), "its script works too long");
    }
}

std::function<void()> Sandbox::keep(int index) {
    lua_State* state = state_.get();
    luaL_checktype(state, index, LUA_TFUNCTION);
    if (keptFunctions_ >= maxKeptFunctions) {
        luaL_error(state, "its script has too many handlers and timers");
    }
    lua_pushvalue(state, index);
    const int reference = luaL_ref(state, LUA_REGISTRYINDEX);
    ++keptFunctions_;
    // All copies of the returned function share this holder. The last one to go frees the registry
    // slot and lowers the count, and until then `self` keeps the sandbox alive.
    const std::shared_ptr<Sandbox> holder(this, [self = shared_from_this(), reference](Sandbox*) {
        luaL_unref(self->state_.get(), LUA_REGISTRYINDEX, reference);
        --self->keptFunctions_;
    });
    return [holder, reference] {
        holder->enter([reference](lua_State* inside) {
            lua_rawgeti(inside, LUA_REGISTRYINDEX, reference);
            lua_call(inside, 0, 0);
        });
    };
}

void* Sandbox::allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize) {
    std::size_t& bytes = static_cast<Sandbox*>(sandbox)->bytes_;
    // For a new block Lua passes a kind of object as `oldSize`, not a size. With 1000 bytes in
    // use, growing 100 to 300 leaves 900 for the others and ends at 1200.
    const std::size_t others = bytes - (block ? oldSize : 0);
    if (newSize == 0) {
        std::free(block);
        bytes = others;
        return nullptr;
    }
    // On refusal the old block and the count stay as they were, and Lua raises a memory error if
    // collecting garbage does not help.
    void* resized = newSize <= maxBytes - others ? std::realloc(block, newSize) : nullptr;
    if (resized) {
        bytes = others + newSize;
    }
    return resized;
}

void Sandbox::openLibraries() {
    lua_State* state = state_.get();
    // This must come first: it works on the table of globals itself and would remove the other
    // libraries, or whatever `bind` has set.
    openOnly(state, LUA_GNAME, luaopen_base,
             {"assert", "error", "ipairs", "next", "pairs", "select", "tonumber", "tostring", "type"});
    // Patterns, `rep`, and the table functions that shift or sort can each run for hours in one instruction.
    openOnly(state, LUA_STRLIBNAME, luaopen_string, {"byte", "char", "format", "len", "lower", "sub", "upper"});
    openOnly(state, LUA_TABLIBNAME, luaopen_table, {"concat", "unpack"});
    openOnly(state, LUA_MATHLIBNAME, luaopen_math,
             {"abs", "atan", "ceil", "cos", "floor", "max", "min", "pi", "sin", "sqrt"});
}

} // namespace kelvaro::lua
