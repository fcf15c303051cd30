// The examine panels, which open over the scene when their item is selected.

#include "scene/scene.h"

namespace kelvaro {

void Scene::openPanel(const Panel& panel) {
    openPanel_ = &panel;
    run(panel.onOpen, level_);
    host_.ophide().show();
    clip(family().panels.blocker).show();
    strip_.icon(panel.item).hide();
    clip(panel.clip).show();
    slide(panel, family().panels.open);
    if (!family().selection.keepsSelection) {
        dropSelection();
    }
    wire(clip(panel.clip).child(panel.closeButton), gestures().panelClose, [this, &panel] { closePanel(panel); });
}

void Scene::closePanel(const Panel& panel) {
    // The button is still on the screen while the panel slides away, and must not close whatever comes next.
    clip(panel.clip).child(panel.closeButton).unwire();
    openPanel_ = nullptr;
    strip_.fillnull();
    host_.ophide().hide();
    clip(family().panels.blocker).hide();
    if (!family().selection.keepsSelection) {
        dropSelection();
    }
    run(panel.onClose, level_);
    if (panel.leavesWhen && panel.leavesWhen->holds(*this)) {
        removeItem(panel.item);
    }
    // A hook may have taken the item away while the panel was open: then there is no slot to show its icon in.
    showIcon(panel.item);
    slide(panel, family().panels.closed);
}

void Scene::slide(const Panel& panel, Point to) {
    clip(panel.clip).tween({.duration = family().panels.slide, .x = to.x, .y = to.y});
}

} // namespace kelvaro
