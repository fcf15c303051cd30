#include "platform/files/toml_file.h"

#include <fstream>

namespace kelvaro {

namespace {

/// Many times what either file needs, and too little to nest tables until the parser's stack overflows.
constexpr std::uintmax_t largestFile = 32 << 10;

} // namespace

toml::table readToml(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = file_size(file, error);
    if (error || size > largestFile) {
        throw std::runtime_error(file.string() + ": " + (error ? error.message() : "too large"));
    }
    std::string text(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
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
