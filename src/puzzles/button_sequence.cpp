// The button sequence: buttons pressed in the order of their numbers.

#include "puzzles/puzzle.h"

namespace kelvaro {

namespace {

// Counts right presses in a row and reports the answer when the count equals the number of
// buttons; every other press, right or wrong, has all the buttons sent up again after the delay.
constexpr int up = 1;
constexpr int down = 2;
constexpr std::chrono::milliseconds springBackDelay{300};

class ButtonSequencePuzzle final : public Puzzle {
public:
    ButtonSequencePuzzle(const Setting& setting, const ButtonSequence& game)
        : Puzzle(setting, game.prefix, game.buttons) {}

private:
    void arm() override {
        listenToPieces([this](int button) { press(button); });
    }

    void press(int button) {
        piece(button).gotoFrame(down);
        // After buttons 1 and 2, button 3 raises the count to 3. A wrong press gives 0 even if it
        // is button 1, so the row then starts with another press of 1.
        progress_ = button == progress_ + 1 && gateOpen() ? button : 0;
        if (progress_ == pieceCount()) {
            answered();
        } else {
            board().after(springBackDelay, [this] { sendAllPieces(up); });
        }
    }

    int progress_ = 0; ///< Right presses in a row.
};

} // namespace

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const ButtonSequence& game) {
    return std::make_unique<ButtonSequencePuzzle>(setting, game);
}

} // namespace kelvaro
