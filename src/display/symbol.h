// What a drawing file says, in the form that the display plays it. docs/drawings.md gives the format.

#pragma once

#include "display/frames.h"
#include "display/geometry.h"
#include "display/keys.h"
#include "display/picture.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelvaro {

struct Symbol;

/// One layer of a symbol: a picture, a tap area, a named child or a group of further layers.
struct Layer {
    struct Child {
        std::string name;
        std::shared_ptr<const Symbol> symbol;
        std::size_t slot = 0; ///< Its index in the symbol's `children`.
    };
    using Group = std::vector<Layer>;

    std::variant<Group, PicturePtr, Polygon, Child> content;
    FrameSet on;
    FrameSet live; ///< The frames on which the tap areas in it take the pointer.
    Matrix transform;
    double opacity = 1;
    std::optional<Rect> window; ///< What lies outside it is neither seen nor tapped.
    std::shared_ptr<const Keys> keys;
};

/// The drawing of a clip, shared by all its instances.
struct Symbol {
    std::string where; ///< File and id, for reporting mistakes.
    std::string className;
    int frames = 1;
    std::vector<std::string> labels;
    bool loops = false;
    bool blocks = false;
    bool hidden = false;
    std::optional<TextField> textField;
    Layer::Group layers;                ///< Bottom first.
    std::vector<const Layer*> children; ///< The named children among them, at any depth of groups.

    /// 0 if no frame has that label.
    [[nodiscard]] int frameOf(std::string_view label) const;
    [[nodiscard]] bool hasChild(std::string_view name) const;
};

} // namespace kelvaro
