// Sandbox, a Lua state for a script from outside, with limits on memory and work that hold.

#pragma once

#include <lua.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace kelvaro::lua {

/// A Lua state for a script from outside. It has no way to load code, catch an error, start a coroutine, set a
/// metatable or make the library loop for long, so its limits on memory and work hold. The first error ends it.
class Sandbox : public std::enable_shared_from_this<Sandbox> {
public:
    explicit Sandbox(std::function<void(const std::string&)> onFailure);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    static Sandbox& of(lua_State* state);

    /// The one way in. Does nothing after a failure.
    void enter(const std::function<void(lua_State*)>& work);
    /// Gives the script its allowance of work again; to be called once a second.
    void refill();

    // These are called from inside, and raise Lua errors.

    void openLibraries();
    void run(const std::string& source);
    /// Books work done for the script, counted in instructions.
    void charge(long instructions);
    /// Time spent until now was the machine's and not the script's.
    void forgiveTime() { lastCharge_ = Clock::now(); }
    /// The function at that index as something that can be called later from outside.
    [[nodiscard]] std::function<void()> keep(int index);

private:
    using Clock = std::chrono::steady_clock;

    static void* allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize);

    std::function<void(const std::string&)> onFailure_;
    bool failed_ = false;
    int depth_ = 0;
    int keptFunctions_ = 0;
    std::size_t bytes_ = 0;
    long instructions_ = 0;
    Clock::duration timeSpent_{};
    Clock::time_point lastCharge_;
    std::unique_ptr<lua_State, decltype(&lua_close)> state_;
};

} // namespace kelvaro::lua
