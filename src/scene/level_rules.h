#pragma once

#include "scene/family.h"
#include "scene/puzzle_host.h"
#include "scene/script.h"

namespace kelvaro {

struct View {
    std::string_view label;
    std::string_view parent; ///< Where the back button leads; without one it is hidden.
    Script entry;
    bool main = false; ///< Entering it runs the start routine.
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
    std::map<std::string_view, Script> hooks{};

    std::map<std::string_view, FrameTable> clips{};
    /// Finds the classes that are not frame tables.
    std::function<BehaviourFactory(std::string_view className, PuzzleHost&)> findPuzzle{};
};

} // namespace kelvaro
