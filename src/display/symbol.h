#pragma once

#include "display/geometry.h"
#include "display/picture.h"

#include <bitset>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>

// What a drawing file says, in the form that the display plays it. docs/drawings.md gives the format.

namespace kelvaro {

inline constexpr int maxFrames = 255;

/// Bit n stands for frame n; frames count from 1.
using FrameSet = std::bitset<maxFrames + 1>;

[[nodiscard]] FrameSet frameRange(int first, int last);

struct Pose {
    Point offset;
    double turn = 0;
    Point scale{1, 1};
    double alpha = 1;
};

/// Key poses along a clip's frames.
struct Keys {
    std::map<int, Pose> poses;
    Point pivot;
    bool eased = false;
    FrameSet cycle; ///< The frames over which the poses repeat.

    [[nodiscard]] Pose at(int frame) const;
    [[nodiscard]] Matrix matrixOf(const Pose& pose) const;
};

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

struct Drawing {
    std::shared_ptr<const Symbol> root;
    std::vector<std::shared_ptr<const Symbol>> scripted; ///< Every symbol in it that names a class.
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> exported; ///< By class name.
    std::string script;                                                         ///< A downloaded level's rules.
};

using DrawingPtr = std::shared_ptr<const Drawing>;

/// For a clip that only holds others.
[[nodiscard]] DrawingPtr emptyDrawing();

class DrawingError : public std::runtime_error {
public:
    DrawingError(const std::string& where, const std::string& mistake) : std::runtime_error(where + ": " + mistake) {}
};

/// Where drawings come from. Both calls throw `DrawingError`.
class Drawings {
public:
    virtual ~Drawings() = default;
    /// One of the game's own files, or one element of it: "levels/level1/level.svg", "kit/yard.svg#sleigh".
    virtual DrawingPtr load(const std::string& path) = 0;
    /// A drawing from outside, which may refer to "kit/..." and to no other file.
    virtual DrawingPtr parse(const std::string& name, std::string_view svg) = 0;
};

} // namespace kelvaro
