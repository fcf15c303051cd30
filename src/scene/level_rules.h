// LevelRules, a whole level as data: its views, cameras, uses, panels, order sets, hooks and frame tables.

#pragma once

#include "scene/family.h"
#include "scene/puzzle_host.h"
#include "scene/script.h"
#include "scene/strip_variant.h"

namespace kelvaro {

/// A view that is one large picture, and a closer look is a glide of it towards a hotspot, which then gets out of
/// the way of the props beneath. The back button glides it back, or leaves the view once it is back.
struct Camera {
    static constexpr Point centre{573.5, 329.5}; ///< Of the scene, where a hotspot's point comes to rest.

    std::string_view picture;
    std::string_view backButton;  ///< The view's own.
    std::map<int, double> scales; ///< By the number of each of its hotspots, which are numbered after "hit".
    std::map<int, Script> onTap{};
    /// When the glide ends. A stop that leads to another view goes there.
    std::map<int, Script> onArrival{};
    /// On entering the view and after every glide back.
    Script atRest{};
    Time glideIn = std::chrono::seconds(1);
    Time glideOut = std::chrono::milliseconds(500);
    std::string_view hotspotPrefix = "hit";
};

/// A button that flips one main view into another.
struct Flip {
    std::string_view button;
    std::string_view to;
};

struct View {
    std::string_view label;
    std::string_view parent; ///< Where the back button leads; without one it is hidden.
    Script entry;
    bool main = false; ///< Entering it runs the start routine.
    std::optional<Flip> flip{};
    std::optional<Camera> camera{};
};

struct UseRule {
    Item item;
    Target target;
    Condition gate;
    Script effects;
};

struct Panel {
    Item item;
    std::string_view clip;
    std::string_view closeButton;
    Script onClose{};
    Condition opens{};
    /// Once this holds, closing the panel takes the item out of the strip: it was a container, now emptied.
    std::optional<Condition> leavesWhen{};
    /// Runs as it opens: what it shows has been seen.
    Script onOpen{};
};

/// Items whose order of pick-up is a lock's answer. Each stands for a symbol; as it is taken, its icon may turn to a
/// frame that shows its rank, and the rank is written there.
struct OrderSet {
    struct Member {
        Item item;
        int symbol;
        std::string_view rankField; ///< On the icon.
    };

    std::string_view name;
    std::vector<Member> members;
    int rankedFrame = 0; ///< 0 if the icon keeps its frame.
};

/// A level, as data. The `Scene` plays it.
struct LevelRules {
    Family family;
    StripVariant strip;
    int itemCount;

    std::vector<View> views;
    /// Brings every prop to the frame that the flags call for. It runs on entering any view, before that view's own
    /// script, and passes over what the view doesn't show.
    Script restore;
    std::vector<UseRule> uses;
    std::vector<Panel> panels{};
    /// Runs when an item has been taken and before it is stored.
    Script pickUpRules{};
    /// Runs at a tap on the back button, before going back.
    Script backRule{};
    /// What the start routine does on every run besides its family's steps.
    Script startRule{};
    /// The clean-up hooks that puzzles call.
    std::vector<std::pair<Hook, Script>> hooks{};
    std::vector<OrderSet> orderSets{};

    std::map<std::string_view, FrameTable> clips{};
    /// Finds the classes that are not frame tables: the level's puzzles.
    std::function<BehaviourFactory(std::string_view className, PuzzleHost&)> findPuzzle{};

    /// All the names that the rules use, for checking them against the drawing.
    [[nodiscard]] Mentions mentions() const;
};

} // namespace kelvaro
