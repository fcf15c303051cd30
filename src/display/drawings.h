// Drawings, the interface through which the game loads its own drawings and parses those from outside.

#pragma once

#include "display/drawing.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvaro {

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
