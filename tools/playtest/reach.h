// Reach, what a finger can reach on the stage at one moment.

#pragma once

#include "display/stage.h"

namespace kelvaro::playtest {

/// What a finger can reach on the stage at one moment.
class Reach {
public:
    explicit Reach(const Stage& stage);

    /// The wired clips and the blockers that have a tap area on the stage, covered or not. Topmost first.
    [[nodiscard]] std::vector<Clip> clips() const;
    [[nodiscard]] Clip hit(Point at) const;
    /// Around the clip's tap areas, as far as they are on the stage.
    [[nodiscard]] Rect box(const Clip& clip) const;
    /// The largest square inside `within` in all of which that clip is hit. Empty if it is wholly covered.
    [[nodiscard]] Rect freeSquare(const Clip& clip, const Rect& within = stageRect) const;
    /// Where to tap it, in whole units: its centre if that is free.
    [[nodiscard]] std::optional<Point> pointOn(const Clip& clip) const;

private:
    struct Area {
        TapArea shape;
        Rect box;
    };

    [[nodiscard]] const Area* areaAt(Point at) const;
    [[nodiscard]] bool buried(const Clip& clip, const Rect& box) const;

    std::vector<Area> areas_;
};

} // namespace kelvaro::playtest
