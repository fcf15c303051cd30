// LevelScript, what a downloaded level asks of its script, whatever its language.

#pragma once

#include "display/clip.h"

#include <string_view>

namespace kelvaro {

/// What a downloaded level asks of its script, whatever the language that it is written in.
class LevelScript {
public:
    virtual ~LevelScript() = default;

    /// Whether the script defines that class. A drawing that names any other is refused before anything has run.
    [[nodiscard]] virtual bool defines(std::string_view className) const = 0;
    /// The clip, the level or one of the script's classes, has entered that frame. The first call runs the script.
    virtual void enterFrame(const Clip& clip, int frame) = 0;
    /// Gives the script its allowance of work again; called once a second.
    virtual void refill() = 0;
};

} // namespace kelvaro
