// The right tiles: the first few must all be lit, and lighting any other puts the board out.

#include "puzzles/puzzle.h"

namespace kelvaro {

namespace {

constexpr int unlit = 1;
constexpr int lit = 2;

class RightTilesPuzzle final : public Puzzle {
public:
    RightTilesPuzzle(const Setting& setting, const RightTiles& game)
        : Puzzle(setting, game.prefix, game.tiles), game_(game) {}

private:
    void arm() override {
        found_ = 0;
        listenToPieces([this](int tile) { light(tile); });
    }

    void light(int tile) {
        piece(tile).gotoFrame(lit);
        if (tile > game_.right || !gateOpen()) {
            arm();
            board().after(RightTiles::putOutDelay, [this] { sendAllPieces(unlit); });
            return;
        }
        piece(tile).unwire();
        if (++found_ == game_.right) {
            answered();
        }
    }

    const RightTiles& game_;
    int found_ = 0;
};

} // namespace

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const RightTiles& game) {
    return std::make_unique<RightTilesPuzzle>(setting, game);
}

} // namespace kelvaro
