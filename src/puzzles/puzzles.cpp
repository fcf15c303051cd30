#include "puzzles/puzzles.h"

namespace kelvaro {

BehaviourFactory findPuzzle(std::string_view /*className*/, PuzzleHost& /*host*/) {
    return {};
}

} // namespace kelvaro
