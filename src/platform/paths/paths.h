// Where the game's assets and the user's own folders for it are.

#pragma once

#include <filesystem>
#include <optional>

namespace kelvaro {

/// The assets beside the program, as in a build, or in its installation. Throws `std::runtime_error`.
[[nodiscard]] std::filesystem::path findAssets();

/// The game's folders among the user's own; nothing if the user has no home.
[[nodiscard]] std::optional<std::filesystem::path> userDataFolder();
[[nodiscard]] std::optional<std::filesystem::path> userConfigFolder();

} // namespace kelvaro
