// Cycle locks of dials, the tile pattern of two-sided tiles, and the order lock of the items' pick-up order.

#include "puzzles/puzzle.h"

namespace kelvaro {

namespace {

// Turns the tapped dial one frame on and compares all the pieces with the answer after each tap.
// The answer comes from a virtual method, so the order lock keeps the whole game and only takes
// its answer from the host's state. The tile pattern is the same lock with two frames to a piece
// and another gesture.
class CycleLockPuzzle : public Puzzle {
public:
    CycleLockPuzzle(const Setting& setting, const CycleLock& game, Gesture Gestures::*pieces = &Gestures::dials)
        : Puzzle(setting, game.prefix, game.answer.size()), game_(game), pieces_(pieces) {}

private:
    [[nodiscard]] virtual Answer answer() const { return game_.answer; }

    void arm() override {
        listenToPieces([this](int dial) { tap(dial); }, host().gestures().*pieces_);
    }

    void tap(int dial) {
        turn(piece(dial), game_.wrap);
        if (shows(answer())) {
            answered();
        }
    }

    // A copy, because the order lock and the tile pattern pass in a temporary, which a reference
    // would outlive.
    CycleLock game_;
    Gesture Gestures::*pieces_;
};

class OrderLockPuzzle final : public CycleLockPuzzle {
public:
    // The answer passed to the base is three zeros, which serve only to give it a piece count of
    // 3; taps are compared with the override's answer.
    OrderLockPuzzle(const Setting& setting, const OrderLock& game)
        : CycleLockPuzzle(setting, {game.prefix, OrderLock::symbols, Answer(OrderLock::symbols)}),
          orderSet_(game.orderSet) {}

    // An order that is still too short moves only as many pieces as it has entries.
    void enterFrame(int frame) override {
        if (frame == solvedPicture) {
            layOut(answer());
        }
    }

private:
    static constexpr int solvedPicture = 2;

    /// Too short to be shown until all the items have been picked up.
    [[nodiscard]] Answer answer() const override { return host().state().orderSets[orderSet_]; }

    std::string orderSet_;
};

} // namespace

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const CycleLock& game) {
    return std::make_unique<CycleLockPuzzle>(setting, game);
}

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const TilePattern& game) {
    // With a wrap of 2 a tap takes frame 1 to 2 and frame 2 back to 1, which turns the tile over.
    return std::make_unique<CycleLockPuzzle>(setting, CycleLock{game.prefix, 2, game.answer}, &Gestures::tiles);
}

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const OrderLock& game) {
    return std::make_unique<OrderLockPuzzle>(setting, game);
}

} // namespace kelvaro
