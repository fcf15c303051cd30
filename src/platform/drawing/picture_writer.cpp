// Writes each run of plain shapes out as a picture of its own, with the styles and definitions it uses.

#include "platform/drawing/picture_writer.h"

#include "display/drawings.h"
#include "platform/drawing/svg_syntax.h"

#include <algorithm>
#include <array>

namespace kelvaro::svg {

namespace {

// Comes to 67,108,864 bytes, for all new pictures and definitions of one writer together.
constexpr std::size_t maxBytesWritten = 64 << 20;

// Goes by how a name starts, so "stroke" also lets through "stroke-width" and "font" lets through
// "font-size".
bool isInherited(std::string_view name) {
    constexpr std::array families{"fill",        "stroke", "color",          "font",
                                  "text-anchor", "marker", "letter-spacing", "paint-order"};
    return std::ranges::any_of(families, [&](std::string_view family) { return name.starts_with(family); });
}

bool isPlacement(std::string_view name) {
    return name == "transform" || name == "opacity" || name == "clip-path";
}

// Leaves the group open for the caller to close. The style is a sorted map, so equal styles give
// the same text, whatever order their attributes were gathered in.
Markup openingGroup(const Style& style) {
    Markup group{"<g", {}};
    for (const auto& [name, attribute] : style) {
        group += attribute;
    }
    group.text += '>';
    return group;
}

} // namespace

Markup& Markup::operator+=(const Markup& more) {
    text += more.text;
    references.insert(more.references.begin(), more.references.end());
    return *this;
}

// An attribute of the element replaces the one of the same name from further out: a red fill in
// `style` and a blue one on the element give blue. References in it are resolved from the element
// that carries them.
Style PictureWriter::inherit(Style style, Element element) {
    for (const auto own : element.attributes()) {
        if (isInherited(own.name())) {
            style[own.name()] = attribute(element, own);
        }
    }
    return style;
}

// Written once for each element and then kept. The reference stays good while more elements are
// added, as a map does not move its entries.
const Markup& PictureWriter::placed(Element element) {
    if (const auto known = placed_.find(element); known != placed_.end()) {
        return known->second;
    }
    Markup markup = openingTag(element, true);
    writeRest(element, markup);
    return placed_[element] = std::move(markup);
}

Markup PictureWriter::bare(Element element) {
    Markup markup = openingTag(element, false);
    writeRest(element, markup);
    return markup;
}

PicturePtr PictureWriter::picture(const Markup& shapes, const Style& style) {
    Markup whole = openingGroup(style);
    whole += shapes;
    whole.text += "</g>";
    // The whole text is the key, style included, so shapes that come out the same under the same
    // style share one picture. A null entry has yet to be built.
    PicturePtr& picture = pictures_[whole.text];
    if (!picture) {
        countBytes(whole.text.size());
        picture = std::make_shared<const Picture>(whole.text, definitionsFor(whole));
    }
    return picture;
}

// Gives the markup before and after the words, not the words that the element holds. Its opening
// tag comes last in `before`, so that text put between the two parts lands inside the element.
TextField PictureWriter::textField(Element text, const Style& style) {
    Markup before = openingGroup(style);
    before += openingTag(text, false);
    return {before.text, "</text></g>", definitionsFor(before)};
}

Markup PictureWriter::attribute(Element element, pugi::xml_attribute attribute) {
    std::string_view name = attribute.name();
    std::string value = attribute.value();
    Markup markup;
    // Noting the target here is what later brings its definition into the picture.
    const auto refer = [&](std::string_view reference) {
        const Element target = files_.resolve(element, reference);
        markup.references.insert(target);
        return '#' + files_.globalId(target);
    };
    // Must come before the test for a colon, which would otherwise drop "xlink:href". The plain
    // name needs no namespace declaration, and those are left out below.
    if (name == "href" || name == "xlink:href") {
        name = "href";
        value = refer(value);
    } else if (name == "id") {
        value = files_.globalId(element);
    } else if (name.starts_with("data-") || name.starts_with("xmlns") || name.find(':') != std::string_view::npos) {
        return {};
    } else if (name == "style" || name == "filter" || name == "mask") {
        throw DrawingError(files_.where(element), '"' + std::string(name) + "\" has no place in a drawing");
    } else if (const std::string_view reference = referenceIn(value); !reference.empty()) {
        value = "url(" + refer(reference) + ')';
    }
    markup.text = ' ' + std::string(name) + "=\"" + escapeMarkup(value) + '"';
    return markup;
}

Markup PictureWriter::openingTag(Element element, bool withPlacement) {
    Markup tag{std::string("<") + element.name(), {}};
    std::set<std::string_view> seen;
    for (const auto own : element.attributes()) {
        // The parser keeps repeated attributes, but markup that repeats one is not well-formed.
        if (!seen.insert(own.name()).second) {
            throw DrawingError(files_.where(element), std::string("\"") + own.name() + "\" is given twice");
        }
        // Only the whole element may answer to its id.
        if (withPlacement || !(isPlacement(own.name()) || own.name() == std::string_view("id"))) {
            tag += attribute(element, own);
        }
    }
    tag.text += '>';
    return tag;
}

void PictureWriter::writeRest(Element element, Markup& markup) {
    for (const Element child : element.children()) {
        if (child.type() != pugi::node_element) {
            markup.text += escapeMarkup(child.value());
        } else if (!child.attribute("data-hit") && !is(child, "title") && !is(child, "script")) {
            markup += openingTag(child, true);
            writeRest(child, markup);
        }
    }
    markup.text += std::string("</") + element.name() + '>';
}

// Goes up to the top first and adds each element's attributes on the way back, so the nearest one
// wins.
Style PictureWriter::styleInside(Element element) {
    return element ? inherit(styleInside(element.parent()), element) : Style();
}

// Written when first asked for; a null text marks one that is not written yet. It only lists what
// the element refers to, without following it, so a circle of references cannot trap it.
const PictureWriter::Defined& PictureWriter::defined(Element element) {
    Defined& definition = definitions_[element];
    if (!definition.text) {
        // What is used inherits from the `use`, but patterns and markers inherit from where they stand.
        const bool inherits = is(element, "pattern") || is(element, "marker");
        Markup markup = inherits ? openingGroup(styleInside(element.parent())) : Markup();
        markup += openingTag(element, true);
        writeRest(element, markup);
        markup.text += inherits ? "</g>" : "";
        countBytes(markup.text.size());
        definition = {std::make_shared<const std::string>(std::move(markup.text)), std::move(markup.references)};
    }
    return definition;
}

// Adds before it compares: a total of exactly the limit still passes, and one byte more throws.
void PictureWriter::countBytes(std::size_t more) {
    if ((bytesWritten_ += more) > maxBytesWritten) {
        throw std::invalid_argument("the drawing is too large");
    }
}

std::vector<Picture::Definition> PictureWriter::definitionsFor(const Markup& markup) {
    std::map<std::string, Picture::Definition> byId; // Sorted, so that equal pictures get equal ids.
    std::set<Element> seen = markup.references;
    // Follows references from definition to definition. An element is put on the list only when
    // first seen, so two shapes with the same gradient bring it in once, and definitions that
    // refer to each other still come to an end.
    for (std::vector<Element> open(seen.begin(), seen.end()); !open.empty();) {
        const Element element = open.back();
        open.pop_back();
        const Defined& definition = defined(element);
        // Shares the text with every other picture that uses it, so its bytes are counted once.
        byId[files_.globalId(element)] = definition.text;
        std::ranges::copy_if(definition.references, std::back_inserter(open),
                             [&](Element next) { return seen.insert(next).second; });
    }
    std::vector<Picture::Definition> definitions;
    definitions.reserve(byId.size());
    for (const auto& [id, definition] : byId) {
        definitions.push_back(definition);
    }
    return definitions;
}

} // namespace kelvaro::svg
