// PictureWriter, which cuts pictures and text fields out of a drawing's markup.

#pragma once

#include "display/picture.h"
#include "platform/drawing/svg_files.h"

namespace kelvaro::svg {

/// Markup that stands on its own, and the elements that it refers to.
struct Markup {
    std::string text;
    std::set<Element> references;

    Markup& operator+=(const Markup& more);
};

/// Inherited presentation attributes, each written out as ` name="value"`.
using Style = std::map<std::string, Markup>;

/// Cuts pictures out of a drawing's files: only their own shapes and what those refer to, so that each is quick
/// to parse and can reach nothing else.
class PictureWriter {
public:
    explicit PictureWriter(Files& files) : files_(files) {}

    /// `style` with what the element adds to it for its content.
    Style inherit(Style style, Element element);

    /// The element as it stands in its parent.
    const Markup& placed(Element element);
    /// The element without its transform, opacity and clip path, which a layer has taken over.
    Markup bare(Element element);

    PicturePtr picture(const Markup& shapes, const Style& style);
    TextField textField(Element text, const Style& style);

private:
    struct Defined {
        Picture::Definition text;
        std::set<Element> references;
    };

    Style styleInside(Element element);
    const Defined& defined(Element element);
    void countBytes(std::size_t more);
    Markup attribute(Element element, pugi::xml_attribute attribute);
    Markup openingTag(Element element, bool withPlacement);
    void writeRest(Element element, Markup& markup);
    std::vector<Picture::Definition> definitionsFor(const Markup& markup);

    Files& files_;
    std::map<Element, Markup> placed_;
    std::map<Element, Defined> definitions_;
    std::map<std::string, PicturePtr, std::less<>> pictures_;
    std::size_t bytesWritten_ = 0;
};

} // namespace kelvaro::svg
