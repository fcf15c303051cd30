// The kinds of thing that a level names in its cast. They are constants: what has happened to them is in the `Scene`.

#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace kelvaro {

/// One step of a room, done or not. It starts clear and is never cleared again.
struct Flag {
    std::string_view stem;
    int number = 0; ///< Follows the stem in the name unless it is 0.

    [[nodiscard]] std::string name() const { return std::string(stem) + (number ? std::to_string(number) : ""); }
    /// A later member of a numbered family: `Flag{"use", 6} + 2` is "use8".
    constexpr Flag operator+(int later) const { return {stem, number + later}; }
};

/// Its id is in the names of its pick-up clip, its taken flag and its icon.
enum class Item { None = 0 };

constexpr int idOf(Item item) {
    return static_cast<int>(item);
}

constexpr Item operator+(Item item, int later) {
    return Item{idOf(item) + later};
}

/// A use hotspot: by its number where the family numbers them, or else by its whole name.
struct Target {
    int number = 0;
    std::string_view name{};

    constexpr Target operator+(int later) const { return {number + later}; }
    bool operator==(const Target&) const = default;
};

/// One of the level's clean-up hooks, which puzzles call by its name to have the used items taken away.
struct Hook {
    std::string_view name;
};

/// An item that is gathered piece by piece under one icon. Its pieces are counted from 0.
struct Pieces {
    /// The icon shows the count in a text field.
    struct CountIn {
        std::string_view field;
    };
    /// The icon shows a mark for each piece, numbered from 1.
    struct MarkEach {
        std::string_view prefix;
    };

    Item item;
    int count;
    std::string_view clipPrefix; ///< A piece's clip bears the number of its flag.
    Flag firstPiece;
    std::string_view counter;
    Flag complete;
    std::variant<CountIn, MarkEach> shown;
};

} // namespace kelvaro
