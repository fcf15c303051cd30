// The steps that a solved puzzle takes: disarm, advert, wait, gate, stored layout, flag, hook and the rest.

#pragma once

#include "display/scheduler.h"
#include "scene/cast.h"

#include <string_view>
#include <variant>
#include <vector>

/// What a puzzle can do once it is solved. Each puzzle lists its own steps, in order.
namespace kelvaro::success {

/// The pieces take no more taps.
struct Disarm {};

struct Advert {};

/// The steps after it come that much later, and never if the player has left the puzzle by then.
struct Wait {
    Time delay;
};

/// The steps after it need the gate flags. A puzzle that has this step ignores them until then.
struct CheckGate {};

/// Writes the frames of those pieces into the level's numbers of that prefix, for a picture of the solved board.
struct StoreLayout {
    std::string_view prefix;
    std::vector<int> pieces;
};

struct SetFlag {
    Flag flag;
};

/// Has the level take the items that the puzzle used up out of the strip.
struct CallHook {
    Hook hook;
};

struct GotoView {
    std::string_view label;
};

/// Sends a clip of the level to a frame.
struct Send {
    std::string_view clip;
    int frame;
};

struct Show {
    std::string_view clip;
};

using Step = std::variant<Disarm, Advert, Wait, CheckGate, StoreLayout, SetFlag, CallHook, GotoView, Send, Show>;

} // namespace kelvaro::success
