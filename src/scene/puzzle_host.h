// PuzzleHost, all that a puzzle clip sees of its level and, through it, of the shell.

#pragma once

#include "display/clip.h"
#include "display/random.h"
#include "scene/gestures.h"
#include "scene/level_state.h"

namespace kelvaro {

/// All that a puzzle clip sees of its level and, through it, of the shell.
class PuzzleHost {
public:
    virtual ~PuzzleHost() = default;

    /// Flags, order sets and stored layouts.
    virtual LevelState& state() = 0;
    /// A clip of the level by its dotted path.
    [[nodiscard]] virtual Clip clip(std::string_view path) const = 0;
    virtual void gotoView(std::string_view label) = 0;
    /// Notes that a view is one tap away, so that it is drawn ahead.
    virtual void expectView(std::string_view label) = 0;
    /// Runs one of the level's clean-up hooks.
    virtual void callHook(std::string_view name) = 0;
    /// Makes a tap on the clip an attempt to use the selected item on the target that its name gives.
    virtual void wireUseHotspot(const Clip& hotspot) = 0;
    /// How the level's kinds of child take a tap.
    [[nodiscard]] virtual const Gestures& gestures() const = 0;

    virtual void interAdFun() = 0;
    virtual void videoAdFun() = 0;
    virtual Random& random() = 0;
};

} // namespace kelvaro
