#include "puzzles/puzzle.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace kelvaro {

namespace {

/// The level sends the board here once the item has been used on it. The next four frames are ever cleaner.
constexpr int unrubbedFrame = 2;
constexpr int movesPerFrame = 100;
/// From here on, touching an edge no longer undoes the work.
constexpr int movesToBeReady = 410;
constexpr Point home{-46, -15};
constexpr int edgeCount = 4;

class RubPuzzle final : public Puzzle {
public:
    RubPuzzle(const Setting& setting, const Rub& game) : Puzzle(setting), game_(game) {}

    void enterFrame(int frame) override {
        if (frame == unrubbedFrame) {
            item().onPress([this] { pickUp(); });
        } else if (frame == Rub::cleanFrame) {
            putDown();
            item().hide();
            wire(board().child(game_.doorway), host().gestures().viewButtons,
                 [this] { host().gotoView(game_.viewBeyond); });
            host().expectView(game_.viewBeyond);
        }
    }

private:
    [[nodiscard]] Clip item() const { return board().child(game_.item); }

    void arm() override { host().wireUseHotspot(board().child(game_.hotspot)); }

    void pickUp() {
        item().startDrag();
        item().followPointer([this] { move(); }, [this] { release(); });
    }

    void putDown() const {
        item().stopDrag();
        item().unfollowPointer();
        item().setPosition(home);
    }

    /// Lifting the finger leaves the item on the pointer. Only losing the focus has ended the drag by now.
    void release() const {
        if (!item().dragging()) {
            putDown();
        }
    }

    void move() {
        const auto touches = [&](int edge) { return item().overlaps(board().child(game_.edgePrefix, edge)); };
        if (std::ranges::any_of(std::views::iota(1, edgeCount + 1), touches)) {
            putDown();
            board().gotoFrame(unrubbedFrame);
            moves_ = 0;
        }
        if (item().overlaps(board().child(game_.spot))) {
            count();
        }
    }

    void count() {
        if (++moves_ % movesPerFrame == 0 && moves_ < movesToBeReady) {
            board().gotoFrame(unrubbedFrame + moves_ / movesPerFrame);
        }
        if (moves_ >= movesToBeReady && moves_ < Rub::movesToFinish) {
            ready_ = true;
        } else if (ready_ && !std::exchange(done_, true)) {
            answered();
        }
    }

    const Rub& game_;
    int moves_ = 1;
    bool ready_ = false;
    bool done_ = false;
};

} // namespace

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const Rub& game) {
    return std::make_unique<RubPuzzle>(setting, game);
}

} // namespace kelvaro
