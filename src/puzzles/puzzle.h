// Puzzle, the base of every puzzle clip, and the makePuzzle of each family.

#pragma once

#include "puzzles/table.h"
#include "scene/puzzle_host.h"
#include "scene/script.h"

#include <span>

namespace kelvaro {

/// What every puzzle clip shares: arming, the gate and the success sequence. A family adds only its game.
/// Nothing of a puzzle outlasts its clip, so one that is left unsolved is met afresh.
class Puzzle : public Behaviour {
public:
    struct Setting {
        Clip board;
        PuzzleHost& host;
        const PuzzleRow& row;
    };

    /// Holds the board and starts the arming.
    void begin();
    [[nodiscard]] const PuzzleRow& row() const { return setting_.row; }

protected:
    explicit Puzzle(Setting setting, std::string_view piecePrefix = {}, std::size_t pieceCount = 0);

    /// Deals, if the game has a deal, and wires the pieces.
    virtual void arm() = 0;

    [[nodiscard]] const Clip& board() const { return setting_.board; }
    [[nodiscard]] PuzzleHost& host() const { return setting_.host; }

    [[nodiscard]] int pieceCount() const { return pieceCount_; }
    [[nodiscard]] Clip piece(int number) const { return board().child(piecePrefix_, number); }
    [[nodiscard]] bool shows(const Answer& answer) const;
    /// Sends the first piece to the first frame, and so on.
    void layOut(const std::vector<int>& frames) const;
    void sendAllPieces(int frame) const { layOut(std::vector(pieceCount_, frame)); }

    /// Wires a clip until `disarm`, by a press unless told otherwise: that is how a drag begins.
    void listen(const Clip& clip, Action handler, Gesture gesture = Gesture::Press);
    /// The same for all pieces, which take the family's gesture for tiles unless told otherwise. The handler is told
    /// the number of the one tapped.
    void listenToPieces(const std::function<void(int)>& handler, std::optional<Gesture> gesture = {});
    void disarm();

    [[nodiscard]] bool gateOpen() const;
    /// The player has got it right: runs the success sequence if the gate allows.
    void answered();

private:
    void run(std::span<const success::Step> steps);

    Setting setting_;
    std::string_view piecePrefix_;
    int pieceCount_;
    std::vector<Clip> armed_;
};

/// Sends a dial one frame on, and from its wrap frame back to the first.
void turn(const Clip& dial, int wrap);

// Each family's file makes its own puzzles.
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const CycleLock& game);
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const TilePattern& game);
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const OrderLock& game);
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const Rub& game);
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const TileSwap& game);
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const Memory& game);
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const Clock& game);
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const RightTiles& game);
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const ButtonSequence& game);
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const Path& game);
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const ReelLock& game);
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const LetterWheels& game);
std::unique_ptr<Puzzle> makePuzzle(const Puzzle::Setting& setting, const DragInsert& game);

} // namespace kelvaro
