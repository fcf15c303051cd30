// StripVariant, how one kind of level's strip is named and works out its page arrows.

#pragma once

#include <string_view>

namespace kelvaro {

/// The strip of one kind of level: its names in the drawing, and how its page arrows are worked out.
struct StripVariant {
    /// How the next arrow is worked out.
    enum class Arrows {
        BySlotSix,       ///< It only knows whether there is a second page.
        CheckedBefore,   ///< It keeps a flag a page, checked before every turn.
        CheckedOnArrival ///< The same, but a turn forward checks only if it got anywhere.
    };

    std::string_view strip;
    std::string_view iconPrefix;
    std::string_view nextBlocker;
    std::string_view previousBlocker;
    Arrows arrows;
    int firstPageProbe; ///< The slot by which packing first notices a second page.
    int lastPage;
    double startAlpha;
    double disabledAlpha;
    bool pages = true; ///< Whether the arrows are wired at all.
};

extern const StripVariant stripA; ///< Level 1.
extern const StripVariant stripB; ///< Levels 4 and 5.
extern const StripVariant stripC; ///< Levels 2 and 3.
extern const StripVariant stripD; ///< Levels 6 to 10.

} // namespace kelvaro
