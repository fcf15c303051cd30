// Reading a TOML file, and mistakes that point at a place in one.

#pragma once

#include <toml++/toml.h>

#include <filesystem>

namespace kelvaro {

/// Throws `UnreadableFile` if it can't be read, or `std::runtime_error` with the file and, where there is one, the
/// line of a mistake in what it holds.
[[nodiscard]] toml::table readToml(const std::filesystem::path& file);

[[nodiscard]] std::runtime_error mistakeAt(const toml::source_region& place, std::string_view mistake);

} // namespace kelvaro
