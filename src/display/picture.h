// Picture, a run of plain shapes drawn and cached as one, and TextField, a picture with a gap for a line of text.

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

/// A run of plain shapes that is drawn, and cached, as one. It never changes, so workers may read it.
struct Picture {
    using Definition = std::shared_ptr<const std::string>;

    Picture(std::string markup, std::vector<Definition> needed);

    std::string shapes;                  ///< SVG elements.
    std::vector<Definition> definitions; ///< Whatever they refer to, shared between pictures.
    std::size_t id;                      ///< The same for pictures that look the same.
};

using PicturePtr = std::shared_ptr<const Picture>;

/// A picture with a gap for a line of text.
struct TextField {
    std::string before;
    std::string after;
    std::vector<Picture::Definition> definitions;

    [[nodiscard]] PicturePtr showing(std::string_view text) const;
};

[[nodiscard]] std::string escapeMarkup(std::string_view text);

} // namespace kelvaro
