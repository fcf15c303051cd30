// The check that refuses a drawing whose shapes or text reach beyond any view of the stage.

#pragma once

#include "platform/drawing/svg_files.h"

namespace kelvaro::svg {

/// Refuses a drawing whose shapes, lengths or text reach beyond what any view of the stage can use, such as a
/// transform that blows a shape up a million times or a font taller than the stage. Beyond that the drawing
/// library slows to a crawl or gives up. Throws `DrawingError` at the element that goes too far.
class ExtentCheck {
public:
    explicit ExtentCheck(Files& files) : files_(files) {}

    /// What `root` draws, with everything that it refers to.
    void check(Element root);

    /// How far an element's drawing reaches, in the units of the element around it.
    struct Extent {
        double reach = 0; ///< The farthest coordinate of any part, or the largest length.
        double gain = 1;  ///< The largest magnification of any part.
        /// Its text's font size is at most the larger of `text` and `textPerInherited` times the size inherited.
        double text = 0;
        double textPerInherited = 0;
    };

private:
    const Extent& extentOf(Element element, int depth);
    Extent inside(Element element, int depth);
    /// What a pattern or clip path adds to the element that refers to it, whose own parts reach `reach`.
    Extent referredBy(Element element, double reach, int depth);
    Extent contentOf(Element element, int depth);
    /// The content of a pattern, marker or clip path, which inherits from where it stands.
    Extent standingContentOf(Element element, int depth);
    void require(Element element, const Extent& extent, double inherited) const;

    Files& files_;
    std::map<Element, Extent> known_;
    std::set<Element> underWay_;
};

} // namespace kelvaro::svg
