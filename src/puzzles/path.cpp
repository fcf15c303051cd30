// The path: one stroke that touches the stations in the order of their numbers, and neither forbidden zone.

#include "puzzles/puzzle.h"

#include <algorithm>

namespace kelvaro {

namespace {

// Draws a line after the pointer, counts the stations that the pen touches in order, and judges
// the stroke when it ends. The count is carried from move to move, and a forbidden zone or a
// failed stroke sets it back to 0.
constexpr double inkWidth = 4;
constexpr std::uint32_t inkColour = 0xFF0000;

class PathPuzzle final : public Puzzle {
public:
    PathPuzzle(const Setting& setting, const Path& game) : Puzzle(setting, game.prefix, game.stations), game_(game) {}

private:
    [[nodiscard]] Clip penTip() const { return board().child(game_.pen); }
    [[nodiscard]] Clip ink() const { return board().child(game_.ink); }

    void arm() override {
        // A stroke may begin on any station, but nothing is counted until the pen touches station
        // 1.
        listenToPieces([this](int /*station*/) { beginStroke(); }, Gesture::Press);
    }

    void beginStroke() {
        ink().beginLine(inkWidth, inkColour, board().pointer());
        penTip().show();
        penTip().startDrag();
        board().followPointer([this] { draw(); }, [this] { endStroke(); });
    }

    void draw() {
        ink().lineTo(board().pointer());
        // A loop, since the pen may lie over several stations at once: with 1 reached and the pen
        // over 2 and 3, the count goes to 3. The bound comes first, so no piece past the last is
        // asked for.
        while (reached_ < pieceCount() && penTip().overlaps(piece(reached_ + 1))) {
            ++reached_;
        }
        // Tested after the counting, so a zone touched in the same move wins. The stroke goes on,
        // but from station 1 again.
        if (std::ranges::any_of(game_.forbidden, [&](auto zone) { return penTip().overlaps(board().child(zone)); })) {
            reached_ = 0;
        }
    }

    void endStroke() {
        ink().clearLines();
        penTip().stopDrag();
        board().unfollowPointer();
        if (reached_ == pieceCount() && gateOpen()) {
            answered();
        } else {
            reached_ = 0;
        }
    }

    Path game_;
    int reached_ = 0; ///< Stations, in their order.
};

} // namespace

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const Path& game) {
    return std::make_unique<PathPuzzle>(setting, game);
}

} // namespace kelvaro
