// Text fields filled in as pictures, and the escaping of text for their markup.

#include "display/picture.h"

#include <functional>

namespace kelvaro {

// Bundles markup with an id hashed from its contents, and fills text fields by escaping the text
// between two fixed pieces of markup. The id is taken from shapes, because markup has already been
// moved from.
Picture::Picture(std::string markup, std::vector<Definition> needed)
    : shapes(std::move(markup)), definitions(std::move(needed)), id(std::hash<std::string>{}(shapes)) {
    for (const Definition& definition : definitions) {
        // Multiplying before adding makes the order of the definitions count.
        id = id * 1099511628211U + std::hash<std::string>{}(*definition);
    }
}

PicturePtr TextField::showing(std::string_view text) const {
    return std::make_shared<const Picture>(before + escapeMarkup(text) + after, definitions);
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    // Each character is replaced once, so a<b becomes a&lt;b and its new ampersand is not escaped
    // again.
    for (const char c : text) {
        switch (c) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace kelvaro
