// The strip of items along the right edge: slots, packing, pages and the glow of the selection.

#include "scene/strip.h"

#include "scene/script.h"

#include <algorithm>

namespace kelvaro {

namespace {

// Keeps items in numbered slots and derives the picture from them: layOut places niches and icons
// from slots_, page_ and homes_, and lights the niches of glowing items. Changes to the slots,
// page or glow therefore end in layOut. The arrows come from arrowsAt instead, whose answer
// depends on the slots and page at the moment of asking and on what it remembered last time, so
// the order of those calls matters.
constexpr Point parkingPoint{0.45, -428.6};
constexpr Glow glowVarh{.colour = 0xFFFFFF, .blur = 7, .strength = 7, .quality = 7};

} // namespace

Strip::Strip(Clip level, const StripVariant& variant, int itemCount, Gesture arrowGesture)
    : level_(std::move(level)), strip_(level_.child(variant.strip)), variant_(variant) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        // Homes must be read before the first layOut, which moves these same niches.
        homes_.at(slot) = strip_.child("pos", slot).position();
    }
    for (int id = 1; id <= itemCount; ++id) {
        icon(Item{id}).expectAt({homes_[1]});
    }
    workOutArrows(StripMoment::Opening);
    if (variant.pages) {
        wire(level_.child("next_inv"), arrowGesture, [this] { movenext_inv(); });
        wire(level_.child("prev_inv"), arrowGesture, [this] { moveprev_inv(); });
    }
}

Clip Strip::icon(Item item) const {
    return strip_.child(variant_.iconPrefix, idOf(item));
}

int Strip::slotOf(Item item) const {
    // The search skips the unused slot 0, leaving 0 free to mean not found. Asked for Item::None,
    // it gives the first empty slot, or 0 when the strip is full.
    const auto* found = std::find(slots_.begin() + 1, slots_.end(), item);
    return found == slots_.end() ? 0 : static_cast<int>(found - slots_.begin());
}

std::vector<Item> Strip::items() const {
    std::vector<Item> held(slots_.begin(), slots_.end());
    std::erase(held, Item::None);
    return held;
}

void Strip::addstorage(Item item) {
    if (slotOf(item) != 0) {
        return;
    }
    // Must come before placing, as the rule looks at the slot about to be filled. A full strip
    // takes no item.
    workOutArrows(StripMoment::Placing);
    if (const int slot = slotOf(Item::None)) {
        placeobj(item, slot);
    }
}

void Strip::remove(Item item) {
    if (const int slot = slotOf(item)) {
        icon(item).hide();
        slots_.at(slot) = Item::None;
        move_inv();
    }
}

void Strip::move_inv() {
    // The arrows are worked out at every pass, not just at the end: what they and the remembered pages become
    // depends on the states passed through.
    for (int pass = 0; pass < slotCount; ++pass) {
        const int gap = slotOf(Item::None);
        // Each pass moves at most one item up one slot. With slot 3 empty and 4 and 5 held, two
        // passes move them to 3 and 4; later passes move nothing but still work out the arrows. A
        // full strip, or one with only the last slot empty, stops at once.
        if (gap == 0 || gap == slotCount) {
            break;
        }
        workOutArrows(StripMoment::Packing);
        if (occupied(gap + 1)) {
            std::swap(slots_.at(gap), slots_.at(gap + 1));
            workOutArrows(StripMoment::Packed);
        }
    }
    layOut();
}

void Strip::glow(Item item) {
    glowing_.push_back(item);
    icon(item).setGlow(glowVarh);
    layOut();
}

void Strip::fillnull() {
    for (const Item item : glowing_) {
        icon(item).setGlow({});
    }
    // Cleared before layOut, which takes the glow off the niches by finding this list empty.
    glowing_.clear();
    layOut();
}

void Strip::movenext_inv() {
    // Worked out before page_ changes, since the rule expects the page being left. On the last
    // page the turn goes nowhere.
    workOutArrows(StripMoment::TurningNext);
    page_ = std::min(page_ + 1, variant_.lastPage);
    layOut();
}

void Strip::moveprev_inv() {
    if (page_ == 0) {
        return;
    }
    workOutArrows(StripMoment::TurningBack);
    --page_;
    layOut();
}

void Strip::placeobj(Item item, int slot) {
    slots_.at(slot) = item;
    layOut();
}

void Strip::workOutArrows(StripMoment moment) {
    const ArrowChange change = arrowsAt(moment, slots_, page_, variant_, remembered_);
    // Handed back at the next moment, so skipping or repeating a call can change later looks.
    remembered_ = change.remembered;
    const auto show = [this](const std::optional<ArrowLook>& look, std::string_view arrow, std::string_view blocker) {
        // No look means that the arrow and its blocker stay as they are.
        if (look) {
            level_.child(arrow).setAlpha(look->alpha);
            level_.child(blocker).setVisible(!look->lit);
        }
    };
    show(change.next, "next_inv", variant_.nextBlocker);
    show(change.previous, "prev_inv", variant_.previousBlocker);
}

void Strip::layOut() {
    const int parked = page_ * slotsPerPage;
    for (int slot = 1; slot <= slotCount; ++slot) {
        // Earlier pages are parked and the rest slide forward. On page 1, slots 1 to 5 are parked,
        // slot 6 takes home 1 and slot 30 home 25.
        const Point position = slot <= parked ? parkingPoint : homes_.at(slot - parked);
        const Clip niche = strip_.child("pos", slot);
        niche.setPosition(position);
        // Matched by item, not slot, so the glow follows an item that packing moves.
        niche.setGlow(std::ranges::count(glowing_, itemIn(slot)) > 0 ? std::optional(glowVarh) : std::nullopt);
        if (occupied(slot)) {
            icon(itemIn(slot)).setPosition(position);
        }
    }
}

} // namespace kelvaro
