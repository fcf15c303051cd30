// The tile swap: tiles dealt at random, two taps exchange two, until the picture is whole.

#include "puzzles/puzzle.h"
#include "puzzles/random_order.h"

#include <utility>

namespace kelvaro {

namespace {

constexpr Glow chosen{.colour = 0xE3A83B, .blur = 10, .strength = 10, .quality = 3};

class TileSwapPuzzle final : public Puzzle {
public:
    TileSwapPuzzle(const Setting& setting, const TileSwap& game)
        : Puzzle(setting, game.prefix, game.answer.size()), game_(game) {}

private:
    void arm() override {
        layOut(generateRandom(1, pieceCount(), host().random()));
        for (int number = 1; number <= pieceCount(); ++number) {
            listen(
                board().child(game_.tapPrefix, number), [this, number] { tap(piece(number)); },
                host().gestures().tiles);
        }
    }

    void tap(const Clip& tile) {
        if (game_.frozenUntilGate && !gateOpen()) {
            return;
        }
        if (const Clip first = std::exchange(first_, {}); first.exists()) {
            first.setGlow({});
            const int frame = first.frame();
            first.gotoFrame(tile.frame());
            tile.gotoFrame(frame);
        } else {
            first_ = tile;
            first_.setGlow(chosen); // The player sees which tile the next tap will exchange it with.
        }
        if (shows(game_.answer)) {
            answered();
        }
    }

    const TileSwap& game_;
    Clip first_; ///< Of the two that are to change places.
};

} // namespace

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const TileSwap& game) {
    return std::make_unique<TileSwapPuzzle>(setting, game);
}

} // namespace kelvaro
