// Loads the game's own drawings from the assets and parses those that come from outside.

#include "platform/drawing/svg_drawings.h"

#include "platform/drawing/drawing_builder.h"

namespace kelvaro {

DrawingPtr SvgDrawings::load(const std::string& path) {
    svg::Files files(assets_);
    return svg::buildDrawing(files, files.open(path));
}

DrawingPtr SvgDrawings::parse(const std::string& name, std::string_view svg) {
    svg::Files files(assets_);
    return svg::buildDrawing(files, files.adopt(name, svg));
}

} // namespace kelvaro
