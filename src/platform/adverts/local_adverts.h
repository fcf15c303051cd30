// LocalAdverts, the ad network that loads after a moment and shows plain cards, for want of a real one.

#pragma once

#include "display/clip.h"
#include "platform/services.h"

namespace kelvaro {

/// Stands where an ad network would: a unit that is set loads after a moment and shows as a plain card of our own.
class LocalAdverts : public AdNetwork {
public:
    /// `cards` is an instance of the adverts' drawing, above the whole game.
    explicit LocalAdverts(Clip cards) : cards_(std::move(cards)) {}

    void showBanner(const std::string& unit) override;
    [[nodiscard]] bool ready(Kind kind) const override;
    void show(Kind kind) override;
    void load(Kind kind, const std::string& unit) override;

private:
    enum class State { Loading, Ready };

    Clip cards_;
    std::map<Kind, State> states_;
};

} // namespace kelvaro
