// Plain cards of our own that stand in for a banner, an interstitial and a video.

#include "platform/adverts/local_adverts.h"

namespace kelvaro {

namespace {
constexpr std::chrono::seconds loadingTime{1};
}

void LocalAdverts::showBanner(const std::string& unit) {
    if (!unit.empty()) {
        cards_.after(loadingTime, [this] { cards_.child("banner").show(); });
    }
}

bool LocalAdverts::ready(Kind kind) const {
    return states_.contains(kind) && states_.at(kind) == State::Ready;
}

void LocalAdverts::show(Kind kind) {
    if (ready(kind)) {
        states_.erase(kind);
        const Clip card = cards_.child(kind == Kind::Video ? "video" : "interstitial");
        card.show();
        card.child("dismiss").onClick([card] { card.hide(); });
    }
}

void LocalAdverts::load(Kind kind, const std::string& unit) {
    if (!unit.empty() && states_.emplace(kind, State::Loading).second) {
        cards_.after(loadingTime, [this, kind] { states_[kind] = State::Ready; });
    }
}

} // namespace kelvaro
