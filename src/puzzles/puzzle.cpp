// What all puzzles share: arming, listening to pieces, the gate, and the steps of success in order.

#include "puzzles/puzzle.h"

#include "scene/scene.h"

#include <algorithm>
#include <utility>

namespace kelvaro {

namespace {

// Runs what the puzzle families have in common. `begin` holds the board and, at once or after a
// delay, calls the family's `arm` unless the solved flag is set. The family wires its pieces
// through `listen`, tests them and calls `answered`, which hands the row's success steps to `run`.
// The steps are performed in order, and a wait lets a timer of the board go on with the rest.
template <typename... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
template <typename... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

template <typename Kind> bool is(const success::Step& step) {
    return std::holds_alternative<Kind>(step);
}

} // namespace

Puzzle::Puzzle(Setting setting, std::string_view piecePrefix, std::size_t pieceCount)
    : setting_(std::move(setting)), piecePrefix_(piecePrefix), pieceCount_(static_cast<int>(pieceCount)) {}

void Puzzle::begin() {
    board().hold();
    // The flag is looked up when this runs, so one that is set during the delay still prevents the
    // arming.
    const auto armUnlessSolved = [this] {
        if (const auto solved = setting_.row.arming.solvedFlag;
            !solved || !host().state().flags.contains(solved->name())) {
            arm();
        }
    };
    if (const auto delay = setting_.row.arming.delay) {
        board().after(*delay, armUnlessSolved);
    } else {
        armUnlessSolved();
    }
}

bool Puzzle::shows(const Answer& answer) const {
    int number = 0;
    return std::ssize(answer) == pieceCount_ && std::ranges::all_of(answer, [&](int frame) {
               // The number goes up before the frame is tested, so an untested piece still uses up
               // its place: the answer 3, 0, 1 accepts the frames 3, 7, 1.
               return piece(++number).frame() == frame || frame == anyFrame;
           });
}

void Puzzle::layOut(const std::vector<int>& frames) const {
    for (int number = 0; const int frame : frames) {
        piece(++number).gotoFrame(frame);
    }
}

void Puzzle::listen(const Clip& clip, Action handler, Gesture gesture) {
    wire(clip, gesture, std::move(handler));
    // Wiring a clip again replaces nothing in this list and adds no second entry.
    if (std::ranges::count(armed_, clip) == 0) {
        armed_.push_back(clip);
    }
}

void Puzzle::listenToPieces(const std::function<void(int)>& handler, std::optional<Gesture> gesture) {
    for (int number = 1; number <= pieceCount_; ++number) {
        listen(piece(number), std::bind_front(handler, number), gesture.value_or(host().gestures().tiles));
    }
}

void Puzzle::disarm() {
    std::ranges::for_each(armed_, &Clip::unwire);
    armed_.clear();
}

bool Puzzle::gateOpen() const {
    // A row without gate flags is open, as `all_of` is true for an empty range.
    return std::ranges::all_of(setting_.row.gate,
                               [&](Flag flag) { return host().state().flags.contains(flag.name()); });
}

void Puzzle::answered() {
    const auto& steps = setting_.row.success;
    // With a `CheckGate` step the sequence starts even if the gate is shut: the steps before the
    // check run, and those after it only if the gate is open by then.
    if (gateOpen() || std::ranges::any_of(steps, is<success::CheckGate>)) {
        run(steps);
    }
}

void Puzzle::run(std::span<const success::Step> steps) {
    using namespace success;
    // A step may take the board off the stage. Those that follow it at once still run; a timer dies with the board.
    const Overloaded perform{
        [&](Disarm) { disarm(); },
        [&](Advert) { host().interAdFun(); },
        [&](const Wait& wait) { board().after(wait.delay, [this, rest = std::exchange(steps, {})] { run(rest); }); },
        [&](CheckGate) {
            if (!gateOpen()) {
                steps = {};
            }
        },
        [&](const StoreLayout& layout) {
            for (const int number : layout.pieces) {
                host().state().numbers[std::string(layout.prefix) + std::to_string(number)] = piece(number).frame();
            }
        },
        [&](const SetFlag& set) { host().state().flags.emplace(set.flag.name()); },
        [&](const CallHook& call) { host().callHook(call.hook.name); },
        [&](const GotoView& view) { host().gotoView(view.label); },
        [&](const Send& send) { host().clip(send.clip).gotoFrame(send.frame); },
        [&](const Show& show) { host().clip(show.clip).show(); },
    };
    while (!steps.empty()) {
        const Step& step = steps.front();
        // Moved on before the visit, because a wait takes over whatever is left and empties
        // `steps`, which ends this loop. If the step were still in front, the timer would meet the
        // same wait again and again.
        steps = steps.subspan(1);
        std::visit(perform, step);
    }
}

void turn(const Clip& dial, int wrap) {
    // With a wrap of 4, frame 3 goes to 4, and frame 4 gives 4 % 4 + 1 = 1.
    dial.gotoFrame(dial.frame() % wrap + 1);
}

} // namespace kelvaro
