// Adverts, which shows what an earlier request loaded or else starts loading one.

#pragma once

#include "platform/services.h"
#include "platform/settings.h"

namespace kelvaro {

/// Each request shows the advert that an earlier one loaded, or else starts loading one.
class Adverts {
public:
    Adverts(AdNetwork& network, const Settings& settings) : network_(network), settings_(settings) {
        network.showBanner(settings.bannerID);
    }

    void interAdFun() { request(AdNetwork::Kind::Interstitial, settings_.fullID, interstitials_); }
    void videoAdFun() { request(AdNetwork::Kind::Video, settings_.videoID, videos_); }

    /// The requests so far.
    [[nodiscard]] int interstitials() const { return interstitials_; }
    [[nodiscard]] int videos() const { return videos_; }

private:
    void request(AdNetwork::Kind kind, const std::string& unit, int& count) {
        ++count;
        if (network_.ready(kind)) {
            network_.show(kind);
        } else {
            network_.load(kind, unit);
        }
    }

    AdNetwork& network_;
    const Settings& settings_;
    int interstitials_ = 0;
    int videos_ = 0;
};

} // namespace kelvaro
