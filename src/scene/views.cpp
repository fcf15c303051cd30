// Entering views, leaving them, and the camera of a view that is one large picture.

#include "scene/scene.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace kelvaro {

void Scene::enterFrame(int /*frame*/) {
    const View* entered = shownView();
    if (!entered) {
        return;
    }
    level_.hold();
    setBackButton(true);
    showFlipButtons(*entered);
    if (!entered->parent.empty()) {
        backarray_.push_back(entered->parent);
        expectView(entered->parent);
    }
    run(rules_->restore, level_);
    run(entered->entry, level_);
    if (entered->camera) {
        enterCamera(*entered->camera);
    }
    if (const auto delay = family().views.startDelay; entered->main && delay) {
        level_.after(*delay, [this, entered] { startScene(*entered); });
    } else if (entered->main) {
        startScene(*entered);
    }
}

const View* Scene::shownView() const {
    const auto found = std::ranges::find(rules_->views, view(), &View::label);
    return found == rules_->views.end() ? nullptr : &*found;
}

void Scene::startScene(const View& mainView) {
    // A quick player has by now opened a panel or started an animation, whose blocker must stay.
    if (view() == mainView.label && !panelOpen()) {
        host_.ophide().hide();
        if (family().views.startClearsGlow) {
            strip_.fillnull();
        }
        if (family().views.startLowersBlocker) {
            setBlocker(false);
        }
        run(rules_->startRule, level_);
    }
    if (std::exchange(gameStart_, true)) {
        return;
    }
    host_.startTimer();
    for (int id = 1; id <= rules_->itemCount; ++id) {
        wire(strip_.icon(Item{id}), gestures().icons, [this, id] { selectItem(Item{id}); });
    }
}

void Scene::goBack() {
    run(rules_->backRule, level_);
    if (!backarray_.empty()) {
        const std::string_view parent = backarray_.back();
        backarray_.pop_back();
        gotoView(parent);
    }
}

void Scene::setBackButton(bool shown) {
    const View* current = shownView();
    if (current && current->camera) {
        clip(current->camera->backButton).setVisible(shown && (camera_.close || !current->parent.empty()));
    } else if (const std::string_view name = family().views.backButton; !name.empty()) {
        const Clip button = clip(name);
        button.setVisible(shown && current && !current->parent.empty());
        wire(button, gestures().back, [this] { goBack(); });
    }
}

void Scene::showFlipButtons(const View& view) {
    for (const std::string_view button : family().views.flipButtons) {
        const bool here = view.flip && view.flip->button == button;
        clip(button).setVisible(here);
        if (here) {
            wire(clip(button), gestures().viewButtons, [this, to = view.flip->to] { gotoView(to); });
            expectView(view.flip->to);
        }
    }
}

void Scene::expectView(std::string_view label) {
    if (std::exchange(nextViewsFrom_, level_.frame()) != level_.frame()) {
        nextViews_.clear();
    }
    nextViews_.emplace_back(label);
    level_.expectFrames(nextViews_);
}

// The camera

namespace {

/// Where the picture rests when the camera has glided close to a hotspot: the hotspot's point, at the scale of its
/// close look, at the centre of the scene.
Placement closeLook(const Camera& camera, const Clip& hotspot, int number) {
    const double scale = camera.scales.at(number);
    const Point spot = hotspot.bounds().centre();
    return {.position = {Camera::centre.x - scale * spot.x, Camera::centre.y - scale * spot.y},
            .scale = {scale, scale}};
}

} // namespace

void Scene::enterCamera(const Camera& camera) {
    const Clip picture = clip(camera.picture);
    camera_ = {.rest = {picture.position(), picture.scale()}, .closeLooks = {}};
    std::vector<Placement> stops;
    for (const int number : std::views::keys(camera.scales)) {
        const Clip hotspot = level_.child(camera.hotspotPrefix, number);
        wire(hotspot, gestures().viewHotspots, [this, &camera, number] { glideTo(camera, number); });
        stops.push_back(closeLook(camera, hotspot, number));
        if (const auto arrival = camera.onArrival.find(number); arrival != camera.onArrival.end()) {
            for (const Mention& mention : mentionsOf(arrival->second)) {
                if (mention.kind == Mention::Kind::View) {
                    expectView(mention.name);
                }
            }
        }
    }
    camera_.closeLooks = std::move(stops);
    const Clip back = clip(camera.backButton);
    wire(back, gestures().back, [this, &camera] {
        if (camera_.close) {
            glideBack(camera);
        } else if (const View* current = shownView(); current && !current->parent.empty()) {
            gotoView(current->parent);
        }
    });
    cameraAtRest(camera);
}

void Scene::glideTo(const Camera& camera, int hotspot) {
    const Clip picture = clip(camera.picture);
    const Placement close = closeLook(camera, level_.child(camera.hotspotPrefix, hotspot), hotspot);
    camera_.close = true;
    camera_.arriving = true;
    // Once it glides, the picture can only come to rest there, and from there only go back.
    picture.expectToRestAt({close});
    clip(camera.backButton).hide();
    if (const auto tap = camera.onTap.find(hotspot); tap != camera.onTap.end()) {
        run(tap->second, level_);
    }
    setBlocker(true);
    picture.tween({.duration = camera.glideIn,
                   .x = close.position.x,
                   .y = close.position.y,
                   .scaleX = close.scale.x,
                   .scaleY = close.scale.y});
    for (const int number : std::views::keys(camera.scales)) {
        level_.child(camera.hotspotPrefix, number).hide();
    }
    camera_.arrival = picture.after(camera.glideIn, [this, &camera, hotspot] {
        camera_.arriving = false;
        setBlocker(false);
        clip(camera.backButton).show();
        clip(camera.picture).expectToRestAt({camera_.rest});
        if (const auto arrival = camera.onArrival.find(hotspot); arrival != camera.onArrival.end()) {
            run(arrival->second, level_);
        }
    });
}

void Scene::glideBack(const Camera& camera) {
    const Clip picture = clip(camera.picture);
    picture.cancel(camera_.arrival);
    // A glide closer that a prop turns back before it arrives lets go of the blocker it raised.
    if (std::exchange(camera_.arriving, false)) {
        setBlocker(false);
    }
    clip(camera.backButton).hide();
    picture.expectToRestAt({camera_.rest});
    picture.tween({.duration = camera.glideOut,
                   .x = camera_.rest.position.x,
                   .y = camera_.rest.position.y,
                   .scaleX = camera_.rest.scale.x,
                   .scaleY = camera_.rest.scale.y,
                   .onComplete = [this, &camera] {
                       camera_.close = false;
                       cameraAtRest(camera);
                   }});
}

void Scene::cameraAtRest(const Camera& camera) {
    clip(camera.picture).expectToRestAt(camera_.closeLooks);
    for (const int number : std::views::keys(camera.scales)) {
        level_.child(camera.hotspotPrefix, number).show();
    }
    setBackButton(true);
    run(camera.atRest, level_);
}

void Scene::zoomOut() {
    const View* current = shownView();
    if (!current || !current->camera) {
        return;
    }
    // A camera that is already back comes to rest again, as at the end of a glide: whatever raised the blocker since
    // its glide ended is let go, and the view's hotspots are offered again.
    if (camera_.close) {
        glideBack(*current->camera);
    } else {
        cameraAtRest(*current->camera);
    }
}

} // namespace kelvaro
