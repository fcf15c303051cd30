// Reads the settings from a TOML file.

#pragma once

#include "platform/settings.h"

#include <filesystem>

namespace kelvaro {

/// Throws `std::runtime_error` with the file and line of anything malformed, unknown or of the wrong type.
[[nodiscard]] Settings readSettings(const std::filesystem::path& file);

} // namespace kelvaro
