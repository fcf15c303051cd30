// The labels of the shell's pages, which a level names when it leaves.

#pragma once

#include <string_view>

namespace kelvaro {

/// The shell's pages, by their labels. The first and the last have none in the drawing.
namespace pages {
inline constexpr std::string_view splash = "splash";
inline constexpr std::string_view title = "playPage";
inline constexpr std::string_view levelSelect = "levelpage";
inline constexpr std::string_view game = "addlevel";
inline constexpr std::string_view levelComplete = "escapepage";
inline constexpr std::string_view finalResults = "results";

/// Whether a level may leave for that page: any of them but the splash.
[[nodiscard]] bool isDestination(std::string_view label);
} // namespace pages

} // namespace kelvaro
