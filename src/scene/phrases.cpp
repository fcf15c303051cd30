#include "scene/phrases.h"

#include "scene/scene.h"

#include <algorithm>

namespace kelvaro::phrases {

namespace {

Phrase all(Script script) {
    return [script = std::move(script)](Scene& scene, const Clip& clip) { scene.run(script, clip); };
}

/// The script as a handler or a timer's action. A phrase lives as long as the level's rules, and so does its script.
Action deferred(const Script& script, Scene& scene, const Clip& clip) {
    return [&script, &scene, clip] { scene.run(script, clip); };
}

Clip pickUpClip(const Scene& scene, const Clip& holder, Item item) {
    return holder.child(scene.rules().family.pickUpPrefix, idOf(item));
}

Phrase leadTo(std::string child, std::string_view view, const Condition& gate, Gesture gesture) {
    return all({tap(std::move(child), {when(gate, {gotoView(view)})}, gesture),
                [view](Scene& scene, const Clip&) { scene.expectView(view); }});
}

} // namespace

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

Condition taken(Item item) {
    return Condition([item](const Scene& scene) { return scene.isSet(scene.takenFlag(item)); });
}

Condition showing(std::string_view view) {
    return Condition([view](const Scene& scene) { return scene.view() == view; });
}

Condition allSet(Flag first, int count) {
    return count == 1 ? Condition(first) : first && allSet(first + 1, count - 1);
}

Phrase when(Condition condition, Script then, Script otherwise) {
    return [condition = std::move(condition), then = std::move(then), otherwise = std::move(otherwise)](
               Scene& scene, const Clip& clip) { scene.run(condition.holds(scene) ? then : otherwise, clip); };
}

Phrase once(Flag guard, const Condition& condition, Script then) {
    return when(condition && !guard, {set(guard), all(std::move(then))});
}

Phrase each(int count, const std::function<Phrase(int)>& phrase) {
    Script script;
    for (int i = 0; i < count; ++i) {
        script.push_back(phrase(i));
    }
    return all(std::move(script));
}

Phrase after(Time delay, Script then) {
    return [delay, then = std::move(then)](Scene& scene, const Clip& clip) {
        clip.after(delay, deferred(then, scene, clip));
    };
}

Phrase onLevel(Script script) {
    return [script = std::move(script)](Scene& scene, const Clip&) { scene.run(script, scene.level()); };
}

Phrase onChild(std::string child, Script script) {
    return [child = std::move(child), script = std::move(script)](Scene& scene, const Clip& clip) {
        if (const Clip actor = clip.child(child); actor.exists()) {
            scene.run(script, actor);
        }
    };
}

Phrase onIcon(Item item, Script script) {
    return
        [item, script = std::move(script)](Scene& scene, const Clip&) { scene.run(script, scene.strip().icon(item)); };
}

Phrase set(Flag flag) {
    return [flag](Scene& scene, const Clip&) { scene.set(flag); };
}

const Phrase hold = [](Scene&, const Clip& clip) { clip.hold(); };

Phrase frame(int frame) {
    return [frame](Scene&, const Clip& clip) { clip.gotoFrame(frame); };
}

Phrase step(Time delay) {
    return [delay](Scene&, const Clip& clip) {
        clip.after(delay, [clip, next = clip.frame() + 1] { clip.gotoFrame(next); });
    };
}

Phrase send(std::string child, int toFrame) {
    return onChild(std::move(child), {frame(toFrame)});
}

Phrase play(std::string child, int fromFrame) {
    return onChild(std::move(child), {[fromFrame](Scene&, const Clip& clip) { clip.playFrom(fromFrame); }});
}

Phrase place(std::string child, Point position) {
    return onChild(std::move(child), {[position](Scene&, const Clip& clip) { clip.setPosition(position); }});
}

Phrase tween(std::string child, Tween tween, Script onComplete) {
    return [child = std::move(child), plan = std::move(tween), then = std::move(onComplete)](Scene& scene,
                                                                                             const Clip& clip) {
        Tween started = plan;
        started.onComplete = deferred(then, scene, clip);
        clip.child(child).tween(std::move(started));
    };
}

Phrase show(std::string child) {
    return onChild(std::move(child), {[](Scene&, const Clip& clip) { clip.show(); }});
}

Phrase hide(std::string child) {
    return onChild(std::move(child), {[](Scene&, const Clip& clip) { clip.hide(); }});
}

Phrase hideIf(Condition condition, std::string child) {
    return when(std::move(condition), {hide(std::move(child))});
}

Phrase passThrough(std::string child) {
    return onChild(std::move(child), {[](Scene&, const Clip& clip) { clip.setPassThrough(true); }});
}

Phrase restore(const std::string& child, const std::vector<Milestone>& milestones) {
    Script script;
    for (const Milestone& milestone : milestones) {
        script.push_back(when(milestone.reached, {frame(milestone.frame)}));
    }
    return onChild(child, std::move(script));
}

Phrase pickUp(Item item) {
    return [item](Scene& scene, const Clip& clip) { scene.offer(pickUpClip(scene, clip, item), item); };
}

Phrase pickUpPieces(const Pieces& pieces) {
    return each(pieces.count, [&](int piece) { return pickUpPiece(pieces, piece); });
}

Phrase pickUpPiece(const Pieces& pieces, int piece) {
    return [pieces, piece](Scene& scene, const Clip& clip) {
        scene.offerPiece(clip.child(pieces.clipPrefix, pieces.firstPiece.number + piece), pieces, piece);
    };
}

Phrase pictureOf(Item item) {
    return when(taken(item), {[item](Scene& scene, const Clip& clip) { pickUpClip(scene, clip, item).hide(); }});
}

Phrase useHotspot(Target target, std::optional<Gesture> gesture) {
    return [target, gesture](Scene& scene, const Clip& clip) {
        scene.wireUseHotspot(clip.child(scene.hotspotName(target)), gesture.value_or(scene.rules().family.itemGesture));
    };
}

Phrase hideHotspot(Target target) {
    return [target](Scene& scene, const Clip& clip) { clip.child(scene.hotspotName(target)).hide(); };
}

Phrase tap(std::string child, Script then, Gesture gesture) {
    return [child = std::move(child), then = std::move(then), gesture](Scene& scene, const Clip& clip) {
        wire(clip.child(child), gesture, deferred(then, scene, clip));
    };
}

Phrase viewHotspot(std::string child, std::string_view view, const Condition& gate) {
    return leadTo(std::move(child), view, gate, Gesture::Press);
}

Phrase viewButton(std::string child, std::string_view view) {
    return leadTo(std::move(child), view, {}, Gesture::Click);
}

Phrase lockButton(const std::string& child, std::string_view view, Flag solved) {
    return when(solved, {hide(child)}, {viewButton(child, view)});
}

Phrase zoomTable(std::string_view prefix, const std::vector<std::string_view>& views) {
    return each(static_cast<int>(views.size()), [&](int i) { return viewHotspot(numbered(prefix, i + 1), views[i]); });
}

Phrase gotoView(std::string_view view) {
    return [view](Scene& scene, const Clip&) { scene.gotoView(view); };
}

const Phrase blockerOn = [](Scene& scene, const Clip&) { scene.setBlocker(true); };
const Phrase blockerOff = [](Scene& scene, const Clip&) { scene.setBlocker(false); };
const Phrase showBackButton = [](Scene& scene, const Clip&) { scene.setBackButton(true); };
const Phrase hideBackButton = [](Scene& scene, const Clip&) { scene.setBackButton(false); };

Phrase removeItem(Item item) {
    return [item](Scene& scene, const Clip&) { scene.removeItem(item); };
}

Phrase spendPiece(const Pieces& pieces) {
    return [pieces](Scene& scene, const Clip&) { scene.spendPiece(pieces); };
}

Phrase give(Item item) {
    return [item](Scene& scene, const Clip&) { scene.pickUp(item); };
}

Phrase hideIcon(Item item) {
    return [item](Scene& scene, const Clip&) { scene.strip().icon(item).hide(); };
}

Phrase showIcon(Item item) {
    return [item](Scene& scene, const Clip&) { scene.showIcon(item); };
}

const Phrase dropSelection = [](Scene& scene, const Clip&) { scene.dropSelection(); };

Phrase callHook(std::string_view name) {
    return [name](Scene& scene, const Clip&) { scene.callHook(name); };
}

Phrase rank(std::string orderSet, int symbol, std::string textField) {
    return [name = std::move(orderSet), symbol, field = std::move(textField)](Scene& scene, const Clip& clip) {
        std::vector<int>& order = scene.state().orderSets[name];
        const auto index = std::ranges::find(order, symbol) - order.begin();
        if (index == std::ssize(order)) {
            order.push_back(symbol);
        }
        clip.child(field).setText(std::to_string(index + 1));
    };
}

Phrase showOrder(std::string orderSet, std::string prefix) {
    return [name = std::move(orderSet), prefix = std::move(prefix)](Scene& scene, const Clip& clip) {
        int number = 0;
        for (const int symbol : scene.state().orderSets[name]) {
            clip.child(prefix, ++number).gotoFrame(symbol);
        }
    };
}

Phrase showStored(std::string child, std::string name) {
    return onChild(std::move(child), {[name = std::move(name)](Scene& scene, const Clip& clip) {
                       clip.gotoFrame(scene.state().numbers[name]);
                   }});
}

const Phrase advert = [](Scene& scene, const Clip&) { scene.interAdFun(); };
const Phrase scoreEscape = [](Scene& scene, const Clip&) { scene.scoreEscape(); };
const Phrase leaveLevel = [](Scene& scene, const Clip&) { scene.tweeningFunc(); };

} // namespace kelvaro::phrases
