// The little languages inside attribute values. Each parser throws `std::invalid_argument` at a mistake.

#pragma once

#include "display/symbol.h"

namespace kelvaro::svg {

[[nodiscard]] std::vector<std::string_view> split(std::string_view text, std::string_view separators);
[[nodiscard]] std::vector<std::string_view> words(std::string_view text);

[[nodiscard]] std::vector<double> parseNumbers(std::string_view text);
[[nodiscard]] double parseNumber(std::string_view text);
[[nodiscard]] Point parsePoint(std::string_view text);
[[nodiscard]] int parseFrame(std::string_view text, int last);
[[nodiscard]] Matrix parseTransform(std::string_view text);
/// What `url(...)` in an attribute's value refers to; empty if nothing.
[[nodiscard]] std::string_view referenceIn(std::string_view value);

/// "1 3-5 7- zoom2", "!zoom2 !zoom3" or "none", among the frames of `clip`.
[[nodiscard]] FrameSet parseFrames(std::string_view text, const Symbol& clip);
/// "2: 0 -90; 9: 40 0 15 1.2 .5".
[[nodiscard]] std::map<int, Pose> parsePoses(std::string_view text, const Symbol& clip);

} // namespace kelvaro::svg
