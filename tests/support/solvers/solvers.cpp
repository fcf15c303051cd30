// A solver for each family of puzzle, which enters the answer from whatever state the board is in.

#include "support/solvers/solvers.h"

#include "puzzles/puzzle.h"

#include <algorithm>

namespace kelvaro {

namespace {

/// One way to play for each family. Every loop is bounded, since a board may ignore the finger or vanish under it.
class Solver {
public:
    // State and finger are held by reference, so both must outlive the solver.
    Solver(Clip board, const LevelState& state, Finger& finger)
        : board_(std::move(board)), state_(state), finger_(finger) {}

    // Rounds up, so a delay with a fraction of a millisecond is never cut short: 16.7 ms become
    // 17.
    void wait(Time span) { finger_.wait(std::chrono::ceil<std::chrono::milliseconds>(span)); }

    void operator()(const CycleLock& game) {
        if (shows(game.prefix, game.answer)) { // Only a tap has the lock look at its dials.
            tap(piece(game.prefix, 1));
        }
        for (int number = 0; const int frame : game.answer) {
            const Clip dial = piece(game.prefix, ++number);
            // One round of the dial reaches every picture, so wrap bounds the taps. If the tap
            // above moved a dial of 4 pictures off its answer, 3 more bring it back, and the last
            // of them has the lock look.
            for (int turns = 0; turns < game.wrap && !matches(dial, frame); ++turns) {
                tap(dial);
            }
        }
    }

    void operator()(const TilePattern& game) { (*this)(CycleLock{game.prefix, 2, game.answer}); }

    void operator()(const OrderLock& game) {
        // The answer is the order in which the player took the items, so it comes from the level's
        // state. Without a recorded order there is nothing to enter.
        if (const auto order = state_.orderSets.find(game.orderSet); order != state_.orderSets.end()) {
            (*this)(CycleLock{game.prefix, OrderLock::symbols, order->second});
        }
    }

    void operator()(const Rub& game) {
        const Point spot = board_.child(game.spot).bounds().centre();
        drag(board_.child(game.item), [&] {
            for (int move = 0; move < Rub::movesToFinish; ++move) {
                // Alternates between two points one unit apart, so that each move really changes
                // the finger's position.
                moveTo({spot.x + move % 2, spot.y});
            }
        });
    }

    void operator()(const TileSwap& game) {
        const auto tapTile = [&](int number) { tap(piece(game.tapPrefix, number)); };
        // Nothing shows whether a first tap is pending. If two taps exchange nothing, the second one is.
        tapTile(1);
        const int before = piece(game.prefix, 2).frame();
        tapTile(2);
        // If a tap was pending, tile 1 completed that exchange and tile 2 began a new one, so its
        // picture has not changed. Tapping it again ends that, and the sort can rely on two taps
        // making one exchange.
        if (piece(game.prefix, 2).frame() == before) {
            tapTile(2);
        }
        sort(game.prefix, game.answer, [&](int from, int to) {
            tapTile(from);
            tapTile(to);
        });
    }

    void operator()(const Memory& game) {
        cardPrefix_ = game.prefix;
        const int cards = 2 * game.pairs;
        std::map<int, int> seen;
        // Gives a miss left over from earlier play time to turn back before the cards are read.
        wait(game.missDelay);
        // Each miss shows a new card, and costs at most one tap on every card.
        for (int taps = 0; taps < cards * cards; ++taps) {
            const int card = nextCard(cards, seen);
            if (card == 0 || !tap(piece(cardPrefix_, card))) {
                return;
            }
            // The face is noted right after the tap, before a miss can turn the card down again.
            seen[card] = piece(cardPrefix_, card).frame();
            // While no card takes taps, the board is showing a miss, and tapping on would achieve
            // nothing.
            if (std::ranges::none_of(board_.children(), &Clip::wired)) {
                wait(game.missDelay);
            }
        }
    }

    void operator()(const Clock& game) {
        for (int number = 0; const Clock::Hand& hand : game.hands) {
            const Clip clip = board_.child(hand.clip);
            const Clip mark = piece(game.markPrefix, ++number);
            drag(clip, [&] {
                // The mark's middle is taken into the board's own space, because the rotation
                // below is about the board's origin and not the stage's.
                const Point towardsMark = board_.toStage().inverse()(mark.bounds().centre());
                int degrees = 0;
                // The finger circles the origin one degree at a time, from 0 to at most 359, until
                // the tip touches the mark. Aiming the finger straight at the mark need not be
                // enough, since the hand may be held away from its tip's direction.
                do {
                    moveTo((board_.toStage() * Matrix::rotation(degrees))(towardsMark));
                } while (!clip.child(hand.tip).overlaps(mark) && ++degrees < 360);
            });
        }
    }

    void operator()(const RightTiles& game) {
        wait(RightTiles::putOutDelay);
        for (int tile = 1; tile <= game.right; ++tile) {
            tap(piece(game.prefix, tile));
        }
    }

    void operator()(const ButtonSequence& game) {
        tap(piece(game.prefix, game.buttons)); // Finishes or cancels whatever was begun.
        for (int button = 1; button <= game.buttons; ++button) {
            tap(piece(game.prefix, button));
        }
    }

    void operator()(const Path& game) {
        drag(piece(game.prefix, 1), [&] {
            // The first move goes to the middle of the station already pressed, as the finger may
            // have gone down elsewhere on it. The finger stays down through all stations.
            for (int station = 1; station <= game.stations; ++station) {
                moveTo(piece(game.prefix, station).bounds().centre());
            }
        });
    }

    void operator()(const ReelLock& game) {
        for (int number = 0; const int frame : game.answer) {
            const Clip reel = piece(game.prefix, ++number);
            stopAt(reel, frame, ReelLock::stepTime);
        }
    }

    void operator()(const LetterWheels& game) {
        // Taps the wheels that still glow from earlier play, so that the answer starts with none
        // chosen.
        for (const Clip& wheel : board_.children()) {
            if (wheel.glowing()) {
                tap(wheel);
            }
        }
        for (int number = 0; const int frame : game.answer()) {
            const Clip wheel = piece(game.prefix, ++number);
            // The lever is pulled only if the wheel could be tapped, and the wheel is watched only
            // if the lever could be reached.
            if (tap(wheel) && tap(board_.child(game.lever))) {
                stopAt(wheel, frame, LetterWheels::stepTime);
            }
        }
    }

    void operator()(const DragInsert& game) {
        // A board that already shows the answer would get no exchange from the sort, so one tap
        // has the puzzle look at its pictures.
        if (shows(game.prefix, game.answer)) {
            tap(piece(game.prefix, 1));
        }
        // A drag that leaps over the pictures in between exchanges the two at its ends.
        sort(game.prefix, game.answer, [&](int from, int to) {
            // The target is fixed before the drag begins, because pictures may change places while
            // the finger is moving.
            const Point target = piece(game.prefix, to).child(game.spot).bounds().centre();
            drag(piece(game.prefix, from), [&] { moveTo(target); });
        });
    }

private:
    [[nodiscard]] Clip piece(std::string_view prefix, int number) const { return board_.child(prefix, number); }
    [[nodiscard]] static bool matches(const Clip& clip, int frame) {
        return frame == anyFrame || clip.frame() == frame;
    }

    [[nodiscard]] bool shows(std::string_view prefix, const Answer& answer) const {
        int number = 0;
        // The counter advances with each frame tested, so answer and pieces stay in step. The
        // first mismatch ends the search.
        return std::ranges::all_of(answer, [&](int frame) { return matches(piece(prefix, ++number), frame); });
    }

    // Gives false, without pressing, when the finger finds no point on the clip. The release
    // happens at at_, wherever the moves left the finger, so moves must go through moveTo.
    bool drag(const Clip& clip, const Action& moves) {
        const std::optional<Point> start = finger_.pointOn(clip);
        if (start) {
            at_ = *start;
            finger_.press(at_);
            moves();
            finger_.release(at_);
        }
        return start.has_value();
    }

    bool tap(const Clip& clip) {
        return drag(clip, [] {});
    }

    void moveTo(Point to) {
        at_ = to;
        finger_.move(to);
    }

    void stopAt(const Clip& wheel, int frame, Time stepTime) {
        // Waits two full rounds at most, so 6 frames allow 12 steps. The frame is checked before
        // each wait, so a wheel already showing the right one is stopped at once. The tap follows
        // even if the frame never came.
        for (int steps = 2 * wheel.frameCount(); steps > 0 && wheel.frame() != frame; --steps) {
            wait(stepTime);
        }
        tap(wheel);
    }

    void sort(std::string_view prefix, const Answer& answer, const std::function<void(int from, int to)>& exchange) {
        // Fills the places from left to right. For the answer 1, 2, 3 and the pictures 3, 1, 2,
        // exchanging 2 with 1 gives 1, 3, 2, and exchanging 3 with 2 finishes. When each picture
        // occurs once, a place that is already right finds no other holder and is left alone.
        for (int to = 1; to <= std::ssize(answer); ++to) {
            for (int from = 1; from <= std::ssize(answer); ++from) {
                if (from != to && piece(prefix, from).frame() == answer.at(to - 1)) {
                    exchange(from, to);
                }
            }
        }
    }

    /// The known partner of a card that is up alone, or else a new card, or else any. 0 if all are up.
    [[nodiscard]] int nextCard(int cards, const std::map<int, int>& seen) const {
        std::vector<int> down;
        std::multiset<int> facesUp;
        for (int card = 1; card <= cards; ++card) {
            if (const int frame = piece(cardPrefix_, card).frame(); frame == Memory::back) {
                down.push_back(card);
            } else {
                facesUp.insert(frame);
            }
        }
        const auto promise = [&](int card) {
            return !seen.contains(card) ? 1 : facesUp.contains(seen.at(card)) ? 2 : 0;
        };
        // Among cards of equal promise the lowest number wins, since max keeps the first of
        // equals.
        return down.empty() ? 0 : std::ranges::max(down, {}, promise);
    }

    Clip board_;
    const LevelState& state_;
    Finger& finger_;
    Point at_;
    std::string_view cardPrefix_; ///< Of the memory cards.
};

} // namespace

// Climbs through the parents and stops at the first puzzle. If there is none, the result is a clip
// that does not exist.
Clip puzzleAround(const Clip& clip) {
    return !clip.exists() || dynamic_cast<const Puzzle*>(clip.behaviour()) ? clip : puzzleAround(clip.parent());
}

void solve(const Clip& puzzle, const LevelState& state, Finger& finger) {
    if (const auto* played = dynamic_cast<const Puzzle*>(puzzle.behaviour())) {
        // The row is fetched before the wait, because the puzzle behind played may be gone
        // afterwards.
        const PuzzleRow* row = &played->row();
        Solver solver(puzzle, state, finger);
        solver.wait(row->arming.delay.value_or(Time{0}));
        if (puzzle.exists()) { // The level and its state may have ended meanwhile.
            // The kind of game in the row picks the overload, so a new kind does not compile until
            // the solver can play it.
            std::visit(solver, row->game);
        }
    }
}

} // namespace kelvaro
