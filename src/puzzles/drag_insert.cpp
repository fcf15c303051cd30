// Drag and insert: pictures dealt in a row, where one dragged along pushes those it passes into its gap.

#include "puzzles/puzzle.h"
#include "puzzles/random_order.h"

namespace kelvaro {

namespace {

// Deals pictures over a row of places and lets one be carried along it by a clip of its own. The
// places stay where they are; only the frames that they show change. A lift opens a gap, a move
// shifts a touched picture into the gap and opens the gap there, and a drop fills it and compares
// the row with the answer.
constexpr int gapFrame = 9;

class DragInsertPuzzle final : public Puzzle {
public:
    DragInsertPuzzle(const Setting& setting, const DragInsert& game)
        : Puzzle(setting, game.prefix, game.answer.size()), game_(game) {}

private:
    void arm() override {
        layOut(generateRandom(1, pieceCount(), host().random()));
        listenToPieces([this](int place) { lift(piece(place)); }, Gesture::Press);
    }

    void lift(const Clip& place) {
        if (carried_.exists()) { // A second finger would lose the first one's picture.
            return;
        }
        carried_ = place.parent().addChild(game_.carried);
        // The frame must be copied before `openGap`, which overwrites it with the gap's.
        carried_.gotoFrame(place.frame());
        carried_.startDrag();
        carried_.followPointer([this] { move(); }, [this] { drop(); });
        openGap(place);
    }

    void move() {
        for (int number = 1; number <= pieceCount(); ++number) {
            if (const Clip place = piece(number);
                place != gap_ && place.child(game_.spot).overlaps(carried_.child(game_.spot))) {
                // From 1 2 3 4 with picture 1 lifted, touching place 2 gives 2 gap 3 4, then
                // touching place 3 gives 2 3 gap 4; a drop there leaves 2 3 1 4.
                gap_.gotoFrame(place.frame());
                openGap(place);
                return;
            }
        }
    }

    void drop() {
        gap_.gotoFrame(carried_.frame());
        // Only after its frame has been read. `lift` refuses another picture for as long as this
        // clip exists.
        carried_.remove();
        if (shows(game_.answer)) {
            answered();
        }
    }

    void openGap(const Clip& place) {
        gap_ = place;
        gap_.gotoFrame(gapFrame);
    }

    const DragInsert& game_;
    Clip carried_;
    Clip gap_;
};

} // namespace

std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const DragInsert& game) {
    return std::make_unique<DragInsertPuzzle>(setting, game);
}

} // namespace kelvaro
