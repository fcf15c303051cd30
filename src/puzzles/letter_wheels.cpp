// The letter wheels: one at a time selected, spun with the lever and stopped on a letter.

#include "puzzles/puzzle.h"

#include <utility>

namespace kelvaro {

namespace {

// Selects a wheel by a press, lets the lever start a timer that turns it, and stops and judges on
// a second press of the same wheel. The selected clip and the timer's id carry the state between
// handlers; while one wheel is selected, presses on the others do nothing.
constexpr int leverPulled = 2;

class LetterWheelsPuzzle final : public Puzzle {
public:
    LetterWheelsPuzzle(const Setting& setting, const LetterWheels& game)
        : Puzzle(setting, game.prefix, game.word.size()), game_(game) {}

private:
    void arm() override {
        listen(
            board().child(game_.lever), [this] { pullLever(); }, host().gestures().tiles);
        listenToPieces([this](int wheel) { press(piece(wheel)); });
    }

    void press(const Clip& wheel) {
        if (!selected_.exists()) {
            selected_ = wheel;
            wheel.setGlow(Glow{});
        } else if (wheel == selected_) {
            selected_ = {};
            wheel.setGlow(std::nullopt);
            board().cancel(std::exchange(spin_, 0));
            // All the wheels are compared, not just the one that stopped: the word CAB needs
            // frames 3, 1 and 2.
            if (shows(game_.answer())) {
                answered();
            }
        }
    }

    void pullLever() {
        board().child(game_.lever).playFrom(leverPulled);
        // A second pull during a spin must not start another timer: its id would replace the first
        // one's, which could then no longer be cancelled.
        if (selected_.exists() && spin_ == 0) {
            spin_ = board().every(LetterWheels::stepTime, [this] { turn(selected_, LetterWheels::letters); });
        }
    }

    const LetterWheels& game_;
    Clip selected_;
    TimerId spin_ = 0;
};

} // namespace

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const LetterWheels& game) {
    return std::make_unique<LetterWheelsPuzzle>(setting, game);
}

} // namespace kelvaro
