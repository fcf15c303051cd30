// The reel lock: reels that turn by themselves, each pressed while it shows its answer.

#include "puzzles/puzzle.h"

namespace kelvaro {

namespace {

constexpr std::chrono::milliseconds stallTime{500};

class ReelLockPuzzle final : public Puzzle {
public:
    ReelLockPuzzle(const Setting& setting, const ReelLock& game)
        : Puzzle(setting, game.prefix, game.answer.size()), game_(game) {}

private:
    void arm() override {
        listenToPieces([this](int reel) { press(reel); });
        motor_ = board().every(ReelLock::stepTime, [this] { step(); });
    }

    void step() const {
        for (int reel = 1; reel <= pieceCount(); ++reel) {
            if (!held_.contains(reel) && !stalled_.contains(reel)) {
                turn(piece(reel), ReelLock::pictures);
            }
        }
    }

    void press(int reel) {
        if (piece(reel).frame() != game_.answer.at(reel - 1) || !gateOpen()) {
            stalled_.insert(reel);
            board().after(stallTime, [this, reel] { stalled_.erase(reel); });
            return;
        }
        held_.insert(reel);
        if (std::ssize(held_) == pieceCount()) {
            board().cancel(motor_);
            answered();
        }
    }

    const ReelLock& game_;
    TimerId motor_ = 0;
    std::set<int> held_;    ///< For good, on their answers.
    std::set<int> stalled_; ///< For a moment, by a wrong press. These never count towards opening the lock.
};

} // namespace

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const ReelLock& game) {
    return std::make_unique<ReelLockPuzzle>(setting, game);
}

} // namespace kelvaro
