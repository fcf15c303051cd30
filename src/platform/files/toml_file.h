#pragma once

#include <toml++/toml.h>

#include <filesystem>

namespace kelvaro {

/// Throws `std::runtime_error` with the file and, where there is one, the line.
[[nodiscard]] toml::table readToml(const std::filesystem::path& file);

[[nodiscard]] std::runtime_error mistakeAt(const toml::source_region& place, std::string_view mistake);

} // namespace kelvaro
