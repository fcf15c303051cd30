// The strip's arrow rules as one function of the moment, the slots, the page, the variant and the remembered pages.

#pragma once

#include "scene/cast.h"
#include "scene/strip_variant.h"

#include <array>
#include <optional>
#include <span>

namespace kelvaro {

inline constexpr int slotsPerPage = 5;

[[nodiscard]] constexpr int firstSlotOf(int page) {
    return page * slotsPerPage + 1;
}

/// Whether each of pages 1 to 3 held an item when the strip last looked; the first is unused. Only the variants
/// that check pages keep them.
using RememberedPages = std::array<bool, 4>;

/// A page arrow as it is drawn. A dark one lies under its blocker, which takes the taps.
struct ArrowLook {
    bool lit = false;
    double alpha = 1; ///< 1 for a lit arrow.
    bool operator==(const ArrowLook&) const = default;
};

/// The moments at which the strip works out its arrows. Between them the arrows keep their looks.
enum class StripMoment {
    Opening,     ///< The strip has just been made.
    Placing,     ///< An item that is not in the strip is about to go into its first empty slot.
    Packing,     ///< A pass of packing begins, before it moves the item behind the gap up.
    Packed,      ///< A pass of packing has moved an item up a slot.
    TurningNext, ///< The next arrow has been tapped, and the page is still the one that it leaves.
    TurningBack, ///< The same for the previous arrow.
};

/// What a moment does: a new look for either arrow, or none where it stays as it was, and the pages remembered.
struct ArrowChange {
    std::optional<ArrowLook> next;
    std::optional<ArrowLook> previous;
    RememberedPages remembered;
};

/// The strip's arrow rules. `slots` holds the item in each slot, numbered from 1 (the first is unused), and `page`
/// is the page shown, counted from 0, both as they are at that moment.
[[nodiscard]] ArrowChange arrowsAt(StripMoment moment, std::span<const Item> slots, int page,
                                   const StripVariant& variant, const RememberedPages& remembered);

} // namespace kelvaro
