// A downloaded level on the stage: it holds its clips, refuses unknown classes and tells its script each frame.

#include "scripted/scripted_level.h"

#include <stdexcept>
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

/// The level's clip: the script hears of its frames and of those of the clips of the classes that it defines.
class ScriptedLevel : public ReportingClip {
public:
    ScriptedLevel(const Clip& level, std::unique_ptr<LevelScript> script)
        : ReportingClip(level, [this](int frame) { script_->enterFrame(level_, frame); }), level_(level),
          script_(std::move(script)) {
        level.every(std::chrono::seconds(1), [this] { script_->refill(); });
    }

    /// Only the classes that the script defines can be found, so that a drawing is refused before it has run.
    BehaviourFactory findClass(std::string_view className) override {
        if (!script_->defines(className)) {
            return {};
        }
        return [this](const Clip& clip) {
            return std::make_unique<ReportingClip>(clip, [this, clip](int frame) { script_->enterFrame(clip, frame); });
        };
    }

private:
    Clip level_;
    std::unique_ptr<LevelScript> script_;
};

} // namespace

ScriptRunner scriptedLevels(ScriptMaker make) {
    return [make = std::move(make)](const Clip& level, LevelHost& host, const std::string& script,
                                    std::function<void(const std::string&)> fail) -> std::unique_ptr<Behaviour> {
        if (script.empty()) {
            throw std::runtime_error("it has no script");
        }
        return std::make_unique<ScriptedLevel>(level, make(level, host, script, std::move(fail)));
    };
}

} // namespace kelvaro
