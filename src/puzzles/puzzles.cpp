#include "puzzles/puzzles.h"

#include "puzzles/puzzle.h"

namespace kelvaro {

BehaviourFactory findPuzzle(std::string_view className, PuzzleHost& host) {
    const PuzzleRow* row = findPuzzleRow(className);
    if (!row) {
        return {};
    }
    return [row, &host](const Clip& board) {
        auto puzzle = std::visit([&](const auto& game) { return makePuzzle({board, host, *row}, game); }, row->game);
        puzzle->begin();
        return puzzle;
    };
}

} // namespace kelvaro
