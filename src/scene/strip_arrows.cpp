// When the strip's page arrows light or darken, at what alpha, and what it remembers of its pages.

#include "scene/strip_arrows.h"

#include <algorithm>

namespace kelvaro {

namespace {

/// Of a next arrow that a turn to page 2 or beyond leaves dark.
constexpr double farPageDarkAlpha = 0.58;
/// The last page that is remembered, and so the last that the next arrow looks ahead to.
constexpr int lastRememberedPage = 3;

} // namespace

ArrowChange arrowsAt(StripMoment moment, std::span<const Item> slots, int page, const StripVariant& variant,
                     const RememberedPages& remembered) {
    const auto held = [&](int slot) { return slots[slot] != Item::None; };
    const auto look = [](bool lit, double darkAlpha) { return ArrowLook{lit, lit ? 1 : darkAlpha}; };
    const ArrowLook lit = look(true, 1);
    const ArrowLook dark = look(false, variant.disabledAlpha);
    // The variant that only knows slot six remembers nothing, and a turn sets its arrows only up to page 2.
    const bool remembers = variant.arrows != StripVariant::Arrows::BySlotSix;
    const int lastSetByTurns = remembers ? lastRememberedPage : 2;
    const bool secondPage = held(firstSlotOf(1));
    const auto lookAtPages = [&] {
        RememberedPages pages{};
        for (int next = 1; next <= lastRememberedPage; ++next) {
            pages[next] = held(firstSlotOf(next));
        }
        return pages;
    };

    ArrowChange change{.next = std::nullopt, .previous = std::nullopt, .remembered = remembered};
    switch (moment) {
    case StripMoment::Opening: change.next = change.previous = look(false, variant.startAlpha); break;
    case StripMoment::Placing: {
        // Without memory, the next arrow lights as an item goes onto page 1 while page 0 is shown.
        const auto empty = std::find(slots.begin() + 1, slots.end(), Item::None);
        if (!remembers && page == 0 && empty != slots.end() && empty - slots.begin() >= firstSlotOf(1)) {
            change.next = lit;
        }
        break;
    }
    case StripMoment::Packing: {
        if (remembers ? secondPage && !remembered[1] : !secondPage) {
            change.next = dark;
        }
        if (!remembers || page >= lastRememberedPage) {
            break;
        }
        // The page ahead is noticed by its probe slot while it is forgotten, and forgotten when its first is empty.
        const int ahead = page + 1;
        const bool filled = held(firstSlotOf(ahead));
        const bool noticed = held(page == 0 ? variant.firstPageProbe : firstSlotOf(ahead));
        if (remembered[ahead] ? !filled : noticed) {
            change.remembered[ahead] = filled;
            change.next = filled ? lit : dark;
        }
        break;
    }
    case StripMoment::Packed:
        // And it lights after every move of packing that leaves page 1 with an item.
        if (!remembers && secondPage) {
            change.next = lit;
        }
        break;
    case StripMoment::TurningNext: {
        const bool advances = page < variant.lastPage;
        if (remembers && (advances || variant.arrows == StripVariant::Arrows::CheckedBefore)) {
            change.remembered = lookAtPages();
        }
        const int arrival = advances ? page + 1 : page;
        if (arrival <= lastSetByTurns) {
            const bool more = arrival < lastRememberedPage && change.remembered[arrival + 1];
            change.previous = lit;
            change.next = look(more, arrival == 1 ? variant.disabledAlpha : farPageDarkAlpha);
        }
        break;
    }
    case StripMoment::TurningBack:
        if (page == 0) {
            break;
        }
        if (remembers) {
            change.remembered = lookAtPages();
        }
        if (page <= lastSetByTurns) {
            change.previous = look(page > 1, variant.disabledAlpha);
            change.next = look(remembers ? change.remembered[page] : page > 1 || secondPage, variant.disabledAlpha);
        }
        break;
    }
    return change;
}

} // namespace kelvaro
