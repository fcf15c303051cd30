// The memory game: cards turned up two by two, and a miss turns them all down again, found pairs too.

#include "puzzles/puzzle.h"
#include "puzzles/random_order.h"

#include <utility>

namespace kelvaro {

namespace {

class MemoryPuzzle final : public Puzzle {
public:
    MemoryPuzzle(const Setting& setting, const Memory& game)
        : Puzzle(setting, game.prefix, 2 * game.pairs), game_(game) {}

private:
    void arm() override {
        const std::vector<int> faces = generateRandom(Memory::back + 1, Memory::back + game_.pairs, host().random());
        faces_.resize(pieceCount());
        for (std::size_t place = 0; const int card : generateRandom(1, pieceCount(), host().random())) {
            faces_.at(card - 1) = faces.at(place++ % faces.size());
        }
        startOver();
    }

    void startOver() {
        sendAllPieces(Memory::back);
        listenToPieces([this](int card) { turnUp(card); });
    }

    void turnUp(int card) {
        const int face = faces_.at(card - 1);
        piece(card).unwire();
        piece(card).gotoFrame(face);
        if (!firstFace_) {
            firstFace_ = face;
        } else if (std::exchange(firstFace_, {}) != face) {
            // While the miss is on show, a quick finger could otherwise turn up all the rest and win.
            disarm();
            board().after(game_.missDelay, [this] { startOver(); });
        } else if (shows(faces_)) {
            answered();
        }
    }

    const Memory& game_;
    Answer faces_;
    std::optional<int> firstFace_; ///< Of the pair that is being turned.
};

} // namespace

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const Memory& game) {
    return std::make_unique<MemoryPuzzle>(setting, game);
}

} // namespace kelvaro
