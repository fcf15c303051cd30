// Builds a Drawing from the SVG root of a drawing and the files that it refers to.

#pragma once

#include "display/drawing.h"
#include "platform/drawing/svg_files.h"

namespace kelvaro::svg {

/// Reads the clips, layers, tap areas and keys of the drawing under `root`. Throws `DrawingError`.
[[nodiscard]] DrawingPtr buildDrawing(Files& files, Element root);

} // namespace kelvaro::svg
