// Strip, the thirty slots of items seen five at a time, with their icons and the page arrows.

#pragma once

#include "display/clip.h"
#include "scene/cast.h"
#include "scene/gestures.h"
#include "scene/strip_arrows.h"
#include "scene/strip_variant.h"

#include <array>

namespace kelvaro {

/// The inventory: thirty slots, numbered from 1 and seen five at a time, with the icons on them and the page arrows.
class Strip {
public:
    static constexpr int slotCount = 30;

    Strip(Clip level, const StripVariant& variant, int itemCount, Gesture arrowGesture);
    Strip(const Strip&) = delete;
    Strip& operator=(const Strip&) = delete;

    [[nodiscard]] Clip icon(Item item) const;
    /// 0 if the item is not in the strip.
    [[nodiscard]] int slotOf(Item item) const;
    [[nodiscard]] Item itemIn(int slot) const { return slots_.at(slot); }
    /// In slot order.
    [[nodiscard]] std::vector<Item> items() const;
    [[nodiscard]] int page() const { return page_; }

    /// Puts the item into the first empty slot, unless it is in the strip already.
    void addstorage(Item item);
    /// Hides its icon, empties its slot and packs.
    void remove(Item item);
    /// Closes a gap and brings the next arrow up to date.
    void move_inv();

    /// Puts the selection glow on the item's icon and on its slot.
    void glow(Item item);
    /// Takes every glow off.
    void fillnull();

    void movenext_inv();
    void moveprev_inv();

private:
    [[nodiscard]] bool occupied(int slot) const { return itemIn(slot) != Item::None; }
    void placeobj(Item item, int slot);
    /// Gives the arrows the looks that the rules call for at that moment.
    void workOutArrows(StripMoment moment);
    void layOut();

    Clip level_;
    Clip strip_;
    StripVariant variant_;
    std::array<Item, slotCount + 1> slots_{};
    std::array<Point, slotCount + 1> homes_{};
    std::vector<Item> glowing_;
    int page_ = 0;
    RememberedPages remembered_{};
};

} // namespace kelvaro
