// The clock: two hands dragged round its middle until their tips touch their marks.

#include "puzzles/puzzle.h"

#include <cmath>
#include <numbers>

namespace kelvaro {

namespace {

// Turns a grabbed hand with the pointer and keeps, for each hand, whether it counts as placed. A
// grab starts the pointer's callbacks, a move rotates the hand and may place it, and a release
// ends the callbacks and may judge the hand. Only a release tests whether both are placed, so the
// puzzle is not answered in the middle of a move.
constexpr int bigHand = 0;
constexpr int smallHand = 1;

/// Whole degrees clockwise from the right, with halves rounded upward.
double directionOf(Point p) {
    // The angle lies between -180 and 180. A pointer at (0, 5) gives 90; 44.5 becomes 45 and -44.5
    // becomes -44.
    return std::floor(std::atan2(p.y, p.x) * 180 / std::numbers::pi + 0.5);
}

class ClockPuzzle final : public Puzzle {
public:
    ClockPuzzle(const Setting& setting, const Clock& game) : Puzzle(setting), game_(game) {}

private:
    [[nodiscard]] Clip clipOf(int hand) const { return board().child(game_.hands.at(hand).clip); }
    // Hands count from 0 but marks from 1, so the big hand belongs to mark 1.
    [[nodiscard]] Clip markOf(int hand) const { return board().child(game_.markPrefix, hand + 1); }
    [[nodiscard]] bool onMark(int hand) const {
        return clipOf(hand).child(game_.hands.at(hand).tip).overlaps(markOf(hand));
    }

    void arm() override {
        for (const int hand : {bigHand, smallHand}) {
            listen(clipOf(hand), [this, hand] { grab(hand); });
        }
    }

    void grab(int hand) {
        board().followPointer([this, hand] { move(hand); }, [this, hand] { release(hand); });
    }

    void move(int hand) {
        using enum Clock::Placed;
        clipOf(hand).setRotation(directionOf(board().pointer()) + game_.hands.at(hand).offset);
        const bool touchCounts = game_.placed == OnTouch || (game_.placed == OnTouchAfterGate && gateOpen());
        if (touchCounts && onMark(hand)) {
            setPlaced(hand, true);
        }
    }

    void release(int hand) {
        board().unfollowPointer();
        if (game_.placed == Clock::Placed::OnRelease) {
            // A release off the mark, or with the gate shut, also takes back an earlier placing
            // and its glow.
            setPlaced(hand, onMark(hand) && gateOpen());
            if (placed_.at(hand)) {
                markOf(hand).hide();
            }
        }
        // The gate is asked here as well because `OnTouch` places hands without it. If both were
        // placed while it was shut, a later release of either hand can still answer.
        if (placed_[bigHand] && placed_[smallHand] && gateOpen()) {
            if (hand == bigHand && game_.bigHandAsksForVideo) {
                host().videoAdFun();
            }
            answered();
        }
    }

    void setPlaced(int hand, bool placed) {
        placed_.at(hand) = placed;
        board().child(game_.hands.at(hand).numeral).setGlow(placed ? std::optional(game_.glow) : std::nullopt);
    }

    // Refers into the puzzle's row, which must outlive the puzzle.
    const Clock& game_;
    std::array<bool, 2> placed_{};
};

} // namespace

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const Clock& game) {
    return std::make_unique<ClockPuzzle>(setting, game);
}

} // namespace kelvaro
