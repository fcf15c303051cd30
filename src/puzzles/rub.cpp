// Rubbing: an item dragged to and fro over a spot until it is clean.

#include "puzzles/puzzle.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>

namespace kelvaro {

namespace {

/// The level sends the board here once the item has been used on it. The next four frames are ever cleaner.
constexpr int unrubbedFrame = 2;
constexpr int strokesPerFrame = 100;
/// From here on, touching an edge no longer undoes the work.
constexpr int strokesToBeReady = 410;
/// A move over the spot counts as one stroke for each length of this that it covers, and as at least one. So a
/// quick swipe, which arrives as fewer and longer moves, wipes as much as the same ground covered slowly.
constexpr double strokeLength = 12;
/// The most that one move can count: a jump of the pointer is not a wipe.
constexpr double mostStrokesInAMove = 8;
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
        lastMove_.reset();
    }

    void putDown() {
        item().stopDrag();
        item().unfollowPointer();
        item().setPosition(home);
        lastMove_.reset();
    }

    /// Lifting the finger leaves the item on the pointer. Only losing the focus has ended the drag by now.
    void release() {
        if (!item().dragging()) {
            putDown();
        }
    }

    void move() {
        const auto touches = [&](int edge) { return item().overlaps(board().child(game_.edgePrefix, edge)); };
        if (std::ranges::any_of(std::views::iota(1, edgeCount + 1), touches)) {
            putDown();
            if (!ready()) {
                board().gotoFrame(unrubbedFrame);
                strokes_ = 0;
            }
            return;
        }
        const Point at = item().position();
        const double covered = lastMove_ ? std::hypot(at.x - lastMove_->x, at.y - lastMove_->y) : 0;
        lastMove_ = at;
        if (item().overlaps(board().child(game_.spot))) {
            count(std::clamp(covered / strokeLength, 1.0, mostStrokesInAMove));
        }
    }

    [[nodiscard]] bool ready() const { return strokes_ >= strokesToBeReady; }

    void count(double strokes) {
        if (done_) {
            return;
        }
        strokes_ += strokes;
        const int frame =
            unrubbedFrame + static_cast<int>(std::min<double>(strokes_, strokesToBeReady - 1)) / strokesPerFrame;
        if (frame != board().frame() && !ready()) {
            board().gotoFrame(frame);
        }
        if (strokes_ >= Rub::movesToFinish) {
            done_ = true;
            answered();
        }
    }

    const Rub& game_;
    /// Where the item was at the last move of this stroke, if it has moved since it was picked up.
    std::optional<Point> lastMove_;
    double strokes_ = 1;
    bool done_ = false;
};

} // namespace

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const Rub& game) {
    return std::make_unique<RubPuzzle>(setting, game);
}

} // namespace kelvaro
