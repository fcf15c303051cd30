#include "platform/lua/scripted_level.h"

#include "platform/lua/bindings.h"

#include <utility>

namespace kelvaro {

namespace {

/// A clip that holds until it is moved, and tells of each frame that it enters.
class ReportingClip : public Behaviour {
public:
    ReportingClip(const Clip& clip, std::function<void(int)> onFrame) : onFrame_(std::move(onFrame)) { clip.hold(); }
    void enterFrame(int frame) override { onFrame_(frame); }

private:
    std::function<void(int)> onFrame_;
};

class LuaLevel : public ReportingClip {
public:
    LuaLevel(const Clip& level, LevelHost& host, std::string script, std::function<void(const std::string&)> fail)
        : ReportingClip(level, [this](int frame) { runFrameScript(level_, frame); }), level_(level), host_(host),
          script_(std::move(script)), sandbox_(std::make_shared<lua::Sandbox>(std::move(fail))) {
        level.every(std::chrono::seconds(1), [this] { sandbox_->refill(); });
    }

    BehaviourFactory findClass(std::string_view /*className*/) override {
        return [this](const Clip& clip) {
            return std::make_unique<ReportingClip>(clip, [this, clip](int frame) { runFrameScript(clip, frame); });
        };
    }

private:
    /// A class is the global function of its name, which is called with the clip and its frame.
    void runFrameScript(const Clip& clip, int frame) {
        sandbox_->enter([&](lua_State* state) {
            if (!std::exchange(started_, true)) {
                sandbox_->openLibraries();
                lua::bind(state, level_, host_);
                sandbox_->run(script_);
            }
            const std::string className = clip.className();
            if (className.empty()) {
                return;
            }
            if (lua_getglobal(state, className.c_str()) != LUA_TFUNCTION) {
                luaL_error(state, "unknown class \"%s\"", className.c_str());
            }
            lua::pushClip(state, clip);
            lua_pushinteger(state, frame);
            lua_call(state, 2, 0);
        });
    }

    Clip level_;
    LevelHost& host_;
    std::string script_;
    std::shared_ptr<lua::Sandbox> sandbox_;
    bool started_ = false;
};

} // namespace

std::unique_ptr<Behaviour> runLuaLevel(const Clip& level, LevelHost& host, const std::string& script,
                                       std::function<void(const std::string&)> fail) {
    if (script.empty()) {
        throw std::runtime_error("it has no script");
    }
    return std::make_unique<LuaLevel>(level, host, script, std::move(fail));
}

} // namespace kelvaro
