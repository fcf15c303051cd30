#include "scene/strip.h"

#include "scene/script.h"

#include <algorithm>

namespace kelvaro {

namespace {

constexpr Point parkingPoint{0.45, -428.6};
constexpr Glow glowVarh{.colour = 0xFFFFFF, .blur = 7, .strength = 7, .quality = 7};
constexpr double farPageDisabledAlpha = 0.58;
/// The next arrow looks no further than this page.
constexpr int lastFlaggedPage = 3;

constexpr int firstSlotOf(int page) {
    return page * Strip::slotsPerPage + 1;
}

} // namespace

Strip::Strip(Clip level, const StripVariant& variant, int itemCount, Gesture arrowGesture)
    : level_(std::move(level)), strip_(level_.child(variant.strip)), variant_(variant) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        homes_.at(slot) = strip_.child("pos", slot).position();
    }
    for (int id = 1; id <= itemCount; ++id) {
        icon(Item{id}).expectAt({homes_[1]});
    }
    setArrow(Arrow::Next, false, variant.startAlpha);
    setArrow(Arrow::Previous, false, variant.startAlpha);
    if (variant.pages) {
        wire(level_.child("next_inv"), arrowGesture, [this] { movenext_inv(); });
        wire(level_.child("prev_inv"), arrowGesture, [this] { moveprev_inv(); });
    }
}

Clip Strip::icon(Item item) const {
    return strip_.child(variant_.iconPrefix, idOf(item));
}

int Strip::slotOf(Item item) const {
    const auto* found = std::find(slots_.begin() + 1, slots_.end(), item);
    return found == slots_.end() ? 0 : static_cast<int>(found - slots_.begin());
}

std::vector<Item> Strip::items() const {
    std::vector<Item> held(slots_.begin(), slots_.end());
    std::erase(held, Item::None);
    return held;
}

void Strip::addstorage(Item item) {
    if (const int slot = slotOf(item) == 0 ? getfreespace() : 0) {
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
    // The arrow is tested at every pass, not just at the end: its alpha depends on the states passed through.
    for (int pass = 0; pass < slotCount; ++pass) {
        const int gap = slotOf(Item::None);
        if (gap == 0 || gap == slotCount) {
            break;
        }
        testNextArrow();
        if (occupied(gap + 1)) {
            std::swap(slots_.at(gap), slots_.at(gap + 1));
            if (!keepsPageFlags() && occupied(firstSlotOf(1))) {
                setArrow(Arrow::Next, true);
            }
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
    glowing_.clear();
    layOut();
}

void Strip::movenext_inv() {
    const bool advances = page_ < variant_.lastPage;
    if (keepsPageFlags() && (advances || variant_.arrows == StripVariant::Arrows::CheckedBefore)) {
        checkout();
    }
    page_ += advances ? 1 : 0;
    if (page_ <= (keepsPageFlags() ? lastFlaggedPage : 2)) {
        const bool more = page_ < lastFlaggedPage && inVar_.at(page_ + 1);
        setArrow(Arrow::Previous, true);
        setArrow(Arrow::Next, more, page_ == 1 ? variant_.disabledAlpha : farPageDisabledAlpha);
    }
    layOut();
}

void Strip::moveprev_inv() {
    if (page_ == 0) {
        return;
    }
    if (keepsPageFlags()) {
        checkout();
    }
    if (page_ <= (keepsPageFlags() ? lastFlaggedPage : 2)) {
        setArrow(Arrow::Previous, page_ > 1);
        setArrow(Arrow::Next, keepsPageFlags() ? inVar_.at(page_) : page_ > 1 || occupied(firstSlotOf(1)));
    }
    --page_;
    layOut();
}

int Strip::getfreespace() {
    const int slot = slotOf(Item::None);
    if (!keepsPageFlags() && page_ == 0 && slot >= firstSlotOf(1)) {
        setArrow(Arrow::Next, true);
    }
    return slot;
}

void Strip::placeobj(Item item, int slot) {
    slots_.at(slot) = item;
    layOut();
}

void Strip::testNextArrow() {
    const bool secondPage = occupied(firstSlotOf(1));
    if (keepsPageFlags() ? secondPage && !inVar_[1] : !secondPage) {
        setArrow(Arrow::Next, false);
    }
    if (!keepsPageFlags() || page_ >= lastFlaggedPage) {
        return;
    }
    bool& more = inVar_.at(page_ + 1);
    if (!more && occupied(page_ == 0 ? variant_.firstPageProbe : firstSlotOf(page_ + 1))) {
        more = true;
        setArrow(Arrow::Next, true);
    }
    if (more && !occupied(firstSlotOf(page_ + 1))) {
        more = false;
        setArrow(Arrow::Next, false);
    }
}

void Strip::checkout() {
    // Every turn within the flagged pages goes on to set the arrows from these, and none leads beyond them.
    for (int page = 1; page <= lastFlaggedPage; ++page) {
        inVar_.at(page) = occupied(firstSlotOf(page));
    }
}

void Strip::setArrow(Arrow arrow, bool enabled, double disabledAlpha) {
    const bool next = arrow == Arrow::Next;
    level_.child(next ? "next_inv" : "prev_inv").setAlpha(enabled ? 1 : disabledAlpha);
    level_.child(next ? variant_.nextBlocker : variant_.previousBlocker).setVisible(!enabled);
}

void Strip::layOut() {
    const int parked = page_ * slotsPerPage;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const Point position = slot <= parked ? parkingPoint : homes_.at(slot - parked);
        const Clip niche = strip_.child("pos", slot);
        niche.setPosition(position);
        niche.setGlow(std::ranges::count(glowing_, itemIn(slot)) > 0 ? std::optional(glowVarh) : std::nullopt);
        if (occupied(slot)) {
            icon(itemIn(slot)).setPosition(position);
        }
    }
}

} // namespace kelvaro
