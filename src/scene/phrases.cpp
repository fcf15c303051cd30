// The phrases of the rules' vocabulary, each doing its work and noting the names it uses.

#include "scene/phrases.h"

#include "scene/scene.h"

#include <algorithm>

namespace kelvaro::phrases {

namespace {

using Kind = Mention::Kind;

// `more` is taken by value and serves as the start of the list, so a caller can pass the names it
// uses itself and get them back with those of its scripts.
Mentions mentionsOf(std::initializer_list<const Script*> scripts, Mentions more = {}) {
    for (const Script* script : scripts) {
        addMentions(more, kelvaro::mentionsOf(*script));
    }
    return more;
}

Mention childNamed(std::string path) {
    return {Kind::Child, std::move(path)};
}

Mention viewNamed(std::string_view view) {
    return {Kind::View, std::string(view)};
}

// An item is noted by its id with an empty name, because the clip or flag that goes with it is
// only worked out from the scene, when the phrase runs.
Mention of(Kind kind, Item item) {
    return {kind, {}, idOf(item)};
}

Mention hotspot(Target target) {
    return {Kind::UseHotspot, std::string(target.name), target.number};
}

// Packs a script into a single phrase that runs on the same clip, for places that take one phrase.
// The names are collected before the capture moves the script away; the other phrases here keep to
// the same order.
Phrase all(Script script) {
    Mentions mentions = kelvaro::mentionsOf(script);
    return {[script = std::move(script)](Scene& scene, const Clip& clip) { scene.run(script, clip); },
            std::move(mentions)};
}

/// The script as a handler or a timer's action. A phrase lives as long as the level's rules, and so does its script.
Action deferred(const Script& script, Scene& scene, const Clip& clip) {
    // The script is held by reference and the clip by copy, so the script must outlive the
    // handler. Callers therefore pass a script that their own closure holds, not a temporary.
    return [&script, &scene, clip] { scene.run(script, clip); };
}

Clip pickUpClip(const Scene& scene, const Clip& holder, Item item) {
    return holder.child(scene.family().pickUpPrefix, idOf(item));
}

// The gesture comes as a pointer to a member of `Gestures`, because the family's actual gestures
// are known only once there is a scene to ask.
Phrase leadTo(std::string child, std::string_view view, const Condition& gate, Gesture Gestures::*gesture) {
    Mentions mentions = gate.mentions();
    mentions.insert(mentions.end(), {childNamed(child), viewNamed(view)});
    return {[child = std::move(child), view, gate, gesture](Scene& scene, const Clip& clip) {
                // The gate is asked at the tap and not at the wiring, so a step done while the
                // view is on the screen counts at once.
                wire(clip.child(child), scene.gestures().*gesture, [&scene, view, gate] {
                    if (gate.holds(scene)) {
                        scene.gotoView(view);
                    }
                });
                // The view is announced even while the gate is closed, since the gate may open
                // before the next tap.
                scene.expectView(view);
            },
            std::move(mentions)};
}

} // namespace

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

Condition taken(Item item) {
    return Condition([item](const Scene& scene) { return scene.isSet(scene.takenFlag(item)); },
                     {of(Kind::Taken, item)});
}

// The view's name is captured as a `string_view`, so its characters must live as long as the
// condition. String literals do. The mention keeps a copy of its own.
Condition showing(std::string_view view) {
    return Condition([view](const Scene& scene) { return scene.view() == view; }, {viewNamed(view)});
}

// Builds the chain by recursion: from flag 4 with a count of 3 it gives flag 4 && (flag 5 && flag
// 6). The count must be at least 1, because the recursion ends there.
Condition allSet(Flag first, int count) {
    return count == 1 ? Condition(first) : first && allSet(first + 1, count - 1);
}

Condition counted(std::string counter, int count) {
    Mentions mentions{{Kind::StoredRead, counter}};
    return Condition(
        [counter = std::move(counter), count](const Scene& scene) {
            // Looks the counter up without creating it, as the scene is const here. A missing
            // counter reads as 0, so a count of 0 holds before anything has counted. The match is
            // exact: a counter that has gone past the count no longer holds.
            const auto found = scene.state().numbers.find(counter);
            return (found == scene.state().numbers.end() ? 0 : found->second) == count;
        },
        std::move(mentions));
}

Condition atFrame(std::string child, int frame) {
    Mentions mentions{childNamed(child)};
    // The path starts at the level, because a condition is given the scene but not the clip whose
    // script is running.
    return Condition(
        [child = std::move(child), frame](const Scene& scene) { return scene.level().child(child).frame() == frame; },
        std::move(mentions));
}

// The condition is asked anew each time the phrase runs. The names of both branches are noted,
// whichever is taken, so that a wrong name in the rarer one can still be found.
Phrase when(Condition condition, Script then, Script otherwise) {
    Mentions mentions = mentionsOf({&then, &otherwise}, condition.mentions());
    return {[condition = std::move(condition), then = std::move(then), otherwise = std::move(otherwise)](
                Scene& scene, const Clip& clip) { scene.run(condition.holds(scene) ? then : otherwise, clip); },
            std::move(mentions)};
}

Phrase once(Flag guard, const Condition& condition, Script then) {
    // The guard is set before the script runs, so if the script leads back to this same rule, the
    // rule finds the guard set and does nothing. Clearing the guard would let it run again.
    return when(condition && !guard, {set(guard), all(std::move(then))});
}

// The function is called here, while the rules are built, and is not kept. That is why callers may
// give it lambdas that capture by reference. A count of 0 gives a phrase that does nothing.
Phrase each(int count, const std::function<Phrase(int)>& phrase) {
    Script script;
    for (int i = 0; i < count; ++i) {
        script.push_back(phrase(i));
    }
    return all(std::move(script));
}

Phrase after(Time delay, Script then) {
    Mentions mentions = kelvaro::mentionsOf(then);
    return {[delay, then = std::move(then)](Scene& scene, const Clip& clip) {
                // The delayed script runs on the clip that started the timer, so its child names
                // are resolved from there.
                clip.after(delay, deferred(then, scene, clip));
            },
            std::move(mentions)};
}

Phrase onLevel(Script script) {
    Mentions mentions = kelvaro::mentionsOf(script);
    return {[script = std::move(script)](Scene& scene, const Clip&) { scene.run(script, scene.level()); },
            std::move(mentions)};
}

Phrase onChild(std::string child, Script script) {
    Mentions mentions = mentionsOf({&script}, {childNamed(child)});
    return {[child = std::move(child), script = std::move(script)](Scene& scene, const Clip& clip) {
                // Without the child the whole script is skipped, which lets one script serve
                // frames that show different props. Names inside the script are resolved from the
                // child, not from the clip that holds it.
                if (const Clip actor = clip.child(child); actor.exists()) {
                    scene.run(script, actor);
                }
            },
            std::move(mentions)};
}

Phrase onIcon(Item item, Script script) {
    Mentions mentions = mentionsOf({&script}, {of(Kind::Icon, item)});
    return {
        [item, script = std::move(script)](Scene& scene, const Clip&) { scene.run(script, scene.strip().icon(item)); },
        std::move(mentions)};
}

Phrase set(Flag flag) {
    return {[flag](Scene& scene, const Clip&) { scene.set(flag); }, {{Kind::FlagSet, flag.name()}}};
}

Phrase clear(Flag flag) {
    // Erasing a flag that isn't set does nothing. The mention is the same as for setting, as the
    // phrase writes the flag in both cases.
    return {[flag](Scene& scene, const Clip&) { scene.state().flags.erase(flag.name()); },
            {{Kind::FlagSet, flag.name()}}};
}

Phrase count(std::string counter, int by) {
    Mentions mentions{{Kind::StoredWritten, counter}};
    // `operator[]` creates a missing counter at 0 before adding, so the first count needs no
    // preparation. A negative step counts down.
    return {[counter = std::move(counter), by](Scene& scene, const Clip&) { scene.state().numbers[counter] += by; },
            std::move(mentions)};
}

// The entry stays in the map with the value 0. `counted` can't tell that from a missing one, but
// `showStored` can and would send its child to frame 0, so a name should serve either as a counter
// or as a stored frame.
Phrase resetCount(std::string counter) {
    return store(std::move(counter), 0);
}

Phrase store(std::string name, int value) {
    Mentions mentions{{Kind::StoredWritten, name}};
    return {[name = std::move(name), value](Scene& scene, const Clip&) { scene.state().numbers[name] = value; },
            std::move(mentions)};
}

const Phrase hold = [](Scene&, const Clip& clip) { clip.hold(); };

Phrase frame(int frame) {
    return [frame](Scene&, const Clip& clip) { clip.gotoFrame(frame); };
}

Phrase step(Time delay) {
    return [delay](Scene&, const Clip& clip) {
        // The target is fixed when the delay starts: begun on frame 4, it goes to frame 5 even if
        // the clip has been moved meanwhile.
        clip.after(delay, [clip, next = clip.frame() + 1] { clip.gotoFrame(next); });
    };
}

const Phrase nextFrame = [](Scene&, const Clip& clip) {
    if (clip.frame() < clip.frameCount()) { // On the last frame a tap changes nothing.
        clip.gotoFrame(clip.frame() + 1);
    }
};

// Like the other short phrases built on `onChild`, it does nothing where the child is missing.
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
    Mentions mentions = mentionsOf({&onComplete}, {childNamed(child)});
    return {[child = std::move(child), plan = std::move(tween), then = std::move(onComplete)](Scene& scene,
                                                                                              const Clip& clip) {
                // The plan is copied because the phrase may run many times, and each run needs a
                // completion handler bound to its own scene and clip.
                Tween started = plan;
                // Replaces any handler that the given tween already had. The script runs on the
                // clip that holds the child, so it names the child's siblings directly.
                started.onComplete = deferred(then, scene, clip);
                clip.child(child).tween(std::move(started));
            },
            std::move(mentions)};
}

Phrase show(std::string child) {
    return onChild(std::move(child), {[](Scene&, const Clip& clip) { clip.show(); }});
}

Phrase hide(std::string child) {
    return onChild(std::move(child), {[](Scene&, const Clip& clip) { clip.hide(); }});
}

// It only hides. If the condition stops holding, the child stays hidden until something else shows
// it.
Phrase hideIf(Condition condition, std::string child) {
    return when(std::move(condition), {hide(std::move(child))});
}

Phrase passThrough(std::string child) {
    return onChild(std::move(child), {[](Scene&, const Clip& clip) { clip.setPassThrough(true); }});
}

// The order of the list decides, not the frame numbers: with frames 2 and 5 both reached, the
// child is sent to 2 and then to 5. If none is reached, it keeps its frame.
Phrase restore(const std::string& child, const std::vector<Milestone>& milestones) {
    Script script;
    for (const Milestone& milestone : milestones) {
        script.push_back(when(milestone.reached, {frame(milestone.frame)}));
    }
    return onChild(child, std::move(script));
}

Phrase pickUp(Item item) {
    return {[item](Scene& scene, const Clip& clip) { scene.offer(pickUpClip(scene, clip, item), item); },
            {of(Kind::PickUp, item)}};
}

Phrase pickUpPieces(const Pieces& pieces) {
    return each(pieces.count, [&](int piece) { return pickUpPiece(pieces, piece); });
}

Phrase pickUpPiece(const Pieces& pieces, int piece) {
    // `piece` counts from 0 within the set, while `number` follows the flags. If the first flag
    // has number 5, piece 2 has flag 7 and the clip numbered 7.
    const int number = pieces.firstPiece.number + piece;
    Mentions mentions{childNamed(numbered(pieces.clipPrefix, number)),
                      {Kind::FlagSet, (pieces.firstPiece + piece).name()},
                      {Kind::FlagSet, pieces.complete.name()},
                      of(Kind::Icon, pieces.item)};
    if (const auto* field = std::get_if<Pieces::CountIn>(&pieces.shown)) {
        mentions.push_back(childNamed(std::string(field->field)));
    } else {
        // The marks are numbered from 1 whatever the flags start at, so piece 2 has mark 3.
        // Whatever isn't a `CountIn` must be a `MarkEach`, or `std::get` throws.
        mentions.push_back(childNamed(numbered(std::get<Pieces::MarkEach>(pieces.shown).prefix, piece + 1)));
    }
    return {[pieces, piece, number](Scene& scene, const Clip& clip) {
                scene.offerPiece(clip.child(pieces.clipPrefix, number), pieces, piece);
            },
            std::move(mentions)};
}

Phrase pictureOf(Item item) {
    // This can't be written with `hideIf`, because the clip's name begins with the family's
    // prefix, which is known only when the phrase runs.
    return when(taken(item), {{[item](Scene& scene, const Clip& clip) { pickUpClip(scene, clip, item).hide(); },
                               {of(Kind::PickUp, item)}}});
}

Phrase pictureOfPiece(const Pieces& pieces, int piece) {
    return hideIf(Condition(pieces.firstPiece + piece), numbered(pieces.clipPrefix, pieces.firstPiece.number + piece));
}

Phrase write(std::string textField, std::string text) {
    return onChild(std::move(textField), {[text = std::move(text)](Scene&, const Clip& clip) { clip.setText(text); }});
}

Phrase useHotspot(Target target, std::optional<Gesture> gesture) {
    return {[target, gesture](Scene& scene, const Clip& clip) {
                // The scene makes the clip's name from the target, so the mention carries the
                // target's name and number instead of a child's path.
                scene.wireUseHotspot(clip.child(scene.hotspotName(target)),
                                     gesture.value_or(scene.gestures().useHotspots));
            },
            {hotspot(target)}};
}

Phrase hideHotspot(Target target) {
    return {[target](Scene& scene, const Clip& clip) { clip.child(scene.hotspotName(target)).hide(); },
            {hotspot(target)}};
}

Phrase tap(std::string child, Script then, std::optional<Gesture> gesture) {
    Mentions mentions = mentionsOf({&then}, {childNamed(child)});
    return {[child = std::move(child), then = std::move(then), gesture](Scene& scene, const Clip& clip) {
                wire(clip.child(child), gesture.value_or(scene.gestures().props), deferred(then, scene, clip));
                // A view that the tap may lead to is one tap away, and is drawn ahead like the others.
                for (const Mention& mention : mentionsOf(then)) {
                    if (mention.kind == Mention::Kind::View) {
                        scene.expectView(mention.name);
                    }
                }
            },
            std::move(mentions)};
}

Phrase viewHotspot(std::string child, std::string_view view, const Condition& gate) {
    return leadTo(std::move(child), view, gate, &Gestures::viewHotspots);
}

Phrase viewButton(std::string child, std::string_view view) {
    return leadTo(std::move(child), view, {}, &Gestures::viewButtons);
}

// The flag is read when the phrase runs, so a button already on the screen stays until the script
// runs again.
Phrase lockButton(const std::string& child, std::string_view view, Flag solved) {
    return when(solved, {hide(child)}, {viewButton(child, view)});
}

Phrase zoomTable(std::string_view prefix, const std::vector<std::string_view>& views) {
    // The first view belongs to the hotspot numbered 1: index 0 in the list goes with the prefix
    // and 1.
    return each(static_cast<int>(views.size()), [&](int i) { return viewHotspot(numbered(prefix, i + 1), views[i]); });
}

Phrase gotoView(std::string_view view) {
    // The mention is also what `tap` looks for when it announces the views that a script may lead
    // to.
    return {[view](Scene& scene, const Clip&) { scene.gotoView(view); }, {viewNamed(view)}};
}

const Phrase blockerOn = [](Scene& scene, const Clip&) { scene.setBlocker(true); };
const Phrase blockerOff = [](Scene& scene, const Clip&) { scene.setBlocker(false); };
const Phrase showBackButton = [](Scene& scene, const Clip&) { scene.setBackButton(true); };
const Phrase hideBackButton = [](Scene& scene, const Clip&) { scene.setBackButton(false); };
const Phrase zoomOut = [](Scene& scene, const Clip&) { scene.zoomOut(); };

Phrase removeItem(Item item) {
    return {[item](Scene& scene, const Clip&) { scene.removeItem(item); }, {of(Kind::Icon, item)}};
}

Phrase spendPiece(const Pieces& pieces) {
    return {[pieces](Scene& scene, const Clip&) { scene.spendPiece(pieces); }, {of(Kind::Icon, pieces.item)}};
}

Phrase give(Item item) {
    return {[item](Scene& scene, const Clip&) { scene.pickUp(item); }, {of(Kind::Given, item), of(Kind::Icon, item)}};
}

Phrase hideIcon(Item item) {
    return {[item](Scene& scene, const Clip&) { scene.strip().icon(item).hide(); }, {of(Kind::Icon, item)}};
}

Phrase showIcon(Item item) {
    return {[item](Scene& scene, const Clip&) { scene.showIcon(item); }, {of(Kind::Icon, item)}};
}

const Phrase dropSelection = [](Scene& scene, const Clip&) { scene.dropSelection(); };

Phrase callHook(Hook hook) {
    return {[hook](Scene& scene, const Clip&) { scene.callHook(hook.name); }, {{Kind::Hook, std::string(hook.name)}}};
}

// Items leave in the order of the list. The guard is set even if the list is empty, and afterwards
// the rule stays quiet although its condition still holds.
Phrase removalRule(Flag guard, const Condition& done, const std::vector<Item>& items) {
    Script removals;
    for (const Item item : items) {
        removals.push_back(removeItem(item));
    }
    return once(guard, done, std::move(removals));
}

Phrase showOrder(std::string orderSet, std::string prefix, int firstSymbolFrame) {
    // Only the first child is noted, since how many symbols the set will hold isn't known while
    // the rules are built.
    Mentions mentions{{Kind::OrderSetRead, orderSet}, childNamed(numbered(prefix, 1))};
    return {[name = std::move(orderSet), prefix = std::move(prefix), firstSymbolFrame](Scene& scene, const Clip& clip) {
                int number = 0;
                // An order set that nothing has written to is created empty here, so no child
                // moves. Children beyond the number of symbols keep their frames too.
                for (const int symbol : scene.state().orderSets[name]) {
                    // With symbols 3 and 1 and a first symbol frame of 2, child 1 goes to frame 4
                    // and child 2 to frame 2.
                    clip.child(prefix, ++number).gotoFrame(firstSymbolFrame + symbol - 1);
                }
            },
            std::move(mentions)};
}

Phrase showStored(std::string child, std::string name) {
    Mentions mentions{childNamed(child), {Kind::StoredRead, name}};
    return {[child = std::move(child), name = std::move(name)](Scene& scene, const Clip& clip) {
                const auto stored = scene.state().numbers.find(name);
                // Until something is stored, the child keeps the frame it has, which is why the
                // lookup must not create an entry.
                if (stored != scene.state().numbers.end()) {
                    clip.child(child).gotoFrame(stored->second);
                }
            },
            std::move(mentions)};
}

Phrase showLayout(const std::string& childPrefix, const std::string& storedPrefix, int count) {
    return each(count, [&](int i) { return showStored(numbered(childPrefix, i + 1), numbered(storedPrefix, i + 1)); });
}

FrameTable pickUpHolder(int openFrame, Item item) {
    // The item isn't wired on frame 1, so it can't be taken before something sends the clip to its
    // open frame.
    return {{1, {hold}}, {openFrame, {pickUp(item)}}};
}

FrameTable openedByATap(const std::string& tapArea, Flag opened, Script atTheSecondFrame) {
    // The flag is set before the move, so whatever runs on the second frame already finds it set.
    // The table itself never reads the flag: showing the clip open on a later visit is up to a
    // `restore` phrase.
    return {{1, {hold, tap(tapArea, {set(opened), frame(2)})}}, {2, std::move(atTheSecondFrame)}};
}

FrameTable displayCopy(int doneFrame, Item item) {
    // Uses `pictureOf` and not `pickUp`, so the copy wires nothing and the item can't be taken
    // from it.
    return {{1, {hold}}, {doneFrame, {pictureOf(item)}}};
}

const Phrase advert = [](Scene& scene, const Clip&) { scene.interAdFun(); };
const Phrase scoreEscape = [](Scene& scene, const Clip&) { scene.scoreEscape(); };
const Phrase leaveLevel = [](Scene& scene, const Clip&) { scene.tweeningFunc(); };

} // namespace kelvaro::phrases
