// SvgDrawings, the Drawings read from SVG files with pugixml.

#pragma once

#include "display/drawings.h"

#include <filesystem>

namespace kelvaro {

/// Reads drawings from the SVG files in a folder of assets.
class SvgDrawings : public Drawings {
public:
    explicit SvgDrawings(std::filesystem::path assets) : assets_(std::move(assets)) {}

    DrawingPtr load(const std::string& path) override;
    DrawingPtr parse(const std::string& name, std::string_view svg) override;

private:
    std::filesystem::path assets_;
};

} // namespace kelvaro
