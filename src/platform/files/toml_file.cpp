// Reads a TOML file of bounded size and depth, with its mistakes given by file and line.

#include "platform/files/toml_file.h"

#include "platform/files/posix_file.h"

namespace kelvaro {

namespace {

/// Many times what either file needs, and too little to nest tables until the parser's stack overflows.
constexpr std::size_t largestFile = 32 << 10;

} // namespace

toml::table readToml(const std::filesystem::path& file) {
    const std::string text = readRegularFile(file, largestFile);
    try {
        return toml::parse(text, file.string());
    } catch (const toml::parse_error& mistake) {
        throw mistakeAt(mistake.source(), mistake.description());
    }
}

std::runtime_error mistakeAt(const toml::source_region& place, std::string_view mistake) {
    return std::runtime_error((place.path ? *place.path : "") + ':' + std::to_string(place.begin.line) + ": " +
                              std::string(mistake));
}

} // namespace kelvaro
