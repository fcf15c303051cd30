// Finds a level's puzzle clips among its rows, and notes the names that each row uses.

#include "puzzles/puzzles.h"

#include "puzzles/puzzle.h"

#include <algorithm>

namespace kelvaro {

namespace {

using Kind = Mention::Kind;

// Builds puzzles from table rows and lists the names that a row refers to. `findAmong` puts the
// rows in shared storage and returns a finder, which turns a class name into a factory; the
// factory makes the puzzle for a board and begins it. The type of game in the row's variant picks
// the `makePuzzle` overload. `mentionsOf` builds nothing: it gathers names from the game, the
// gate, the arming and the success steps.
template <typename... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
template <typename... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

Mention child(std::string_view name) {
    return {Kind::Child, std::string(name)};
}

// Piece 1 speaks for its whole series: the prefix "puz.s" is noted as "puz.s1" alone.
Mention first(std::string_view prefix) {
    return child(std::string(prefix) + '1');
}

/// The board's children that the game looks for.
Mentions childrenOf(const PuzzleGame& game) {
    // There is no catch-all case, so a family added to the variant does not compile until it has
    // its own case here.
    return std::visit(
        Overloaded{
            [](const CycleLock& lock) { return Mentions{first(lock.prefix)}; },
            [](const TilePattern& tiles) { return Mentions{first(tiles.prefix)}; },
            [](const OrderLock& lock) {
                return Mentions{first(lock.prefix), {Kind::OrderSetRead, std::string(lock.orderSet)}};
            },
            [](const Rub& rub) {
                return Mentions{child(rub.hotspot),    child(rub.item),    child(rub.spot),
                                first(rub.edgePrefix), child(rub.doorway), {Kind::View, std::string(rub.viewBeyond)}};
            },
            [](const TileSwap& swap) {
                // If the tap prefix is left at its default, both entries are the same name; the
                // list may hold duplicates.
                return Mentions{first(swap.prefix), first(swap.tapPrefix)};
            },
            [](const Memory& memory) { return Mentions{first(memory.prefix)}; },
            [](const Clock& clock) {
                Mentions mentions{first(clock.markPrefix)};
                for (const Clock::Hand& hand : clock.hands) {
                    // The tip is noted by its bare name, although the clock looks it up inside the
                    // hand's clip.
                    mentions.insert(mentions.end(), {child(hand.clip), child(hand.tip), child(hand.numeral)});
                }
                return mentions;
            },
            [](const RightTiles& tiles) { return Mentions{first(tiles.prefix)}; },
            [](const ButtonSequence& buttons) { return Mentions{first(buttons.prefix)}; },
            [](const Path& path) {
                return Mentions{first(path.prefix), child(path.forbidden[0]), child(path.forbidden[1]), child(path.pen),
                                child(path.ink)};
            },
            [](const ReelLock& reels) { return Mentions{first(reels.prefix)}; },
            [](const LetterWheels& wheels) {
                return Mentions{first(wheels.prefix), child(wheels.lever)};
            },
            [](const DragInsert& pictures) {
                return Mentions{first(pictures.prefix), child(pictures.spot)};
            },
        },
        game);
}

} // namespace

PuzzleFinder findAmong(std::vector<PuzzleRow> rows) {
    // Copies of the finder, and the factories it hands out, share this one constant vector, so
    // pointers into it stay valid while any of them lives.
    return [rows = std::make_shared<const std::vector<PuzzleRow>>(std::move(rows))](std::string_view className,
                                                                                    PuzzleHost& host) {
        // If two rows have the same class name, the first is used.
        const auto row = std::ranges::find(*rows, className, &PuzzleRow::className);
        if (row == rows->end()) {
            // An empty factory means that no row has this class name.
            return BehaviourFactory{};
        }
        // `rows` is captured to keep alive the row that `row` points into. The puzzle holds only
        // references to its row and the host, so the host and some copy of the finder or factory
        // must last as long as the puzzle does.
        return BehaviourFactory{[rows, row = &*row, &host](const Clip& board) {
            auto puzzle = std::visit(
                [&](const auto& game) {
                    return makePuzzle({board, host, *row}, game);
                },
                row->game);
            // Called on the finished object, since it may call the virtual `arm` at once; from the
            // base's constructor that call would not reach the family's version.
            puzzle->begin();
            return puzzle;
        }};
    };
}

Mentions mentionsOf(const PuzzleRow& row) {
    using namespace success;
    Mentions mentions = childrenOf(row.game);
    for (const Flag flag : row.gate) {
        mentions.push_back({Kind::FlagRead, flag.name()});
    }
    if (row.arming.solvedFlag) {
        mentions.push_back({Kind::FlagRead, row.arming.solvedFlag->name()});
    }
    for (const Step& step : row.success) {
        // Steps that name nothing, such as a wait, fall to the generic last case. A new kind of
        // step would land there too without an error, so one that carries a name needs a case of
        // its own.
        std::visit(
            Overloaded{
                [&](const StoreLayout& layout) {
                    for (const int number : layout.pieces) {
                        // The same keys that `Puzzle::run` writes: prefix "p" with pieces 1 and 2
                        // gives "p1" and "p2".
                        mentions.push_back({Kind::StoredWritten, std::string(layout.prefix) + std::to_string(number)});
                    }
                },
                [&](const SetFlag& set) {
                    mentions.push_back({Kind::FlagSet, set.flag.name()});
                },
                [&](const CallHook& call) {
                    mentions.push_back({Kind::Hook, std::string(call.hook.name)});
                },
                [&](const GotoView& view) {
                    mentions.push_back({Kind::View, std::string(view.label)});
                },
                [&](const Send& send) { mentions.push_back(child(send.clip)); },
                [&](const Show& show) { mentions.push_back(child(show.clip)); },
                [](const auto&) {},
            },
            step);
    }
    return mentions;
}

} // namespace kelvaro
