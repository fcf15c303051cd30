// Drawings made from a few lines of SVG, for tests that need a clip or a tap area.

#pragma once

#include "platform/drawing/svg_drawings.h"

namespace kelvaro {

/// A drawing with this content, and these attributes on its root.
inline DrawingPtr fixtureDrawing(const std::string& content, const std::string& attributes = "") {
    return SvgDrawings(KELVARO_SOURCE_DIR "/assets")
        .parse("fixture.svg", "<svg " + attributes + '>' + content + "</svg>");
}

/// A clip that is just a tap area of 100 x 100 units, with its corner at (x, y).
inline std::string spot(const std::string& name, int x, int y = 0, const std::string& attributes = "") {
    return "<rect data-hit='' width='100' height='100' data-name='" + name + "' transform='translate(" +
           std::to_string(x) + ' ' + std::to_string(y) + ")' " + attributes + "/>";
}

} // namespace kelvaro
