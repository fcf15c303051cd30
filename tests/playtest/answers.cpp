/*
 * Solves puzzles through the player's own taps and moves, from a table that maps a puzzle's class
 * name to its answer. `answerPuzzleAround` climbs from a clip through its parents, and the nearest
 * one with an entry in the table is handed to that answer. Most answers turn numbered dials to
 * fixed frames; one reads its frames from the scene's state, and one rubs a pane. Nothing reports
 * whether the puzzle was solved, so the caller has to look.
 */
#include "playtest/answers.h"

namespace kelvaro::playtest {

namespace {

using Answer = std::function<void(const Clip& puzzle, Player&)>;

void turnDials(const Clip& lock, Player& player, std::string_view prefix, const std::vector<int>& frames) {
    int number = 0;
    for (const int frame : frames) {
        const Clip dial = lock.child(prefix, ++number);
        // Gives up after one tap for each frame of the dial, so a dial that can't be reached or
        // never shows the wanted frame doesn't loop for ever.
        for (int turns = dial.frameCount(); turns > 0 && dial.frame() != frame; --turns) {
            player.tapIfReachable(dial);
        }
    }
}

Answer dials(std::string_view prefix, const std::vector<int>& frames) {
    return [=](const Clip& lock, Player& player) { turnDials(lock, player, prefix, frames); };
}

Answer dialsInOrder(std::string_view prefix, std::string_view orderSet) {
    return [=](const Clip& lock, Player& player) {
        const auto& orderSets = player.scene()->state().orderSets;
        // Does nothing while the scene hasn't stored this order yet.
        if (const auto order = orderSets.find(orderSet); order != orderSets.end()) {
            turnDials(lock, player, prefix, order->second);
        }
    };
}

void rub(const Clip& pane, Player& player) {
    constexpr int enoughMoves = 420;
    if (player.tapIfReachable(pane.child("item1"))) {
        const Point spot = pane.child("hit").bounds().centre();
        for (int move = 0; move < enoughMoves; ++move) {
            // The x alternates by one unit, so each move really changes the position.
            player.move({spot.x + move % 2, spot.y});
        }
    }
}

const std::map<std::string, Answer> answers{
    {"solu1", dials("s", {1, 1, 2, 1, 3, 1, 1, 2, 3})},
    {"solu2", dials("s", {2, 5, 3, 4})},
    {"solu3", dialsInOrder("l", "clarray")},
    {"solu4", rub},
    {"soll1", dials("s", {4, 7, 9})},
    {"soll2", dials("s", {2, 3, 1, 4})},
    {"soll3", dials("l", {4, 2, 3, 1})},
    {"soll4", dials("l", {3, 2, 1, 1, 2, 1, 1, 3, 2})},
};

} // namespace

void answerPuzzleAround(const Clip& piece, Player& player) {
    for (Clip clip = piece; clip.exists(); clip = clip.parent()) {
        if (const auto answer = answers.find(clip.className()); answer != answers.end()) {
            answer->second(clip, player);
            return;
        }
    }
}

} // namespace kelvaro::playtest
