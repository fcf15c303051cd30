// Measures every length, transform and font of a drawing against what the stage can ever use.

#include "platform/drawing/extents.h"

#include "display/drawings.h"
#include "platform/drawing/svg_syntax.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace kelvaro::svg {

namespace {

using Extent = ExtentCheck::Extent;
using namespace std::string_view_literals;

/// In stage units: far outside any view, even one that zooms in on a corner of the room, and well within what the
/// drawing library draws quickly, even in a window of 8000 pixels.
constexpr double farthest = 5e5;
/// Taller than the stage.
constexpr double largestFont = 1000;
/// What the drawing library takes where nothing says.
constexpr double usualFont = 12;

/// Whether the drawing library reads the attribute as lengths. Some others hold digits, as in a colour or an id.
bool isLength(std::string_view name) {
    constexpr std::array others{"id"sv,        "href"sv,      "fill"sv,  "stroke"sv,
                                "clip-path"sv, "transform"sv, "color"sv, "stroke-miterlimit"sv};
    constexpr std::array otherFamilies{"data-"sv, "xmlns"sv, "font"sv, "marker"sv};
    return std::ranges::count(others, name) == 0 && !name.ends_with("opacity") &&
           name.find(':') == std::string_view::npos &&
           std::ranges::none_of(otherFamilies, [&](std::string_view family) { return name.starts_with(family); });
}

/// A unit of length, and how many pixels one is at most. One of the font counts the font's size as one.
struct Unit {
    std::string_view name;
    double pixels;
    bool ofFont = false;
};

/// "%" counts here as of the font; as a length it is of a window at most 8000 pixels wide.
constexpr std::array units{Unit{"px", 1},         Unit{"pt", 4.0 / 3},   Unit{"pc", 16},       Unit{"in", 96},
                           Unit{"cm", 96 / 2.54}, Unit{"mm", 96 / 25.4}, Unit{"rem", 1, true}, Unit{"em", 1, true},
                           Unit{"ex", 1, true},   Unit{"%", 0.01, true}};

/// The unit that the text starts with, if any.
std::optional<Unit> unitAt(std::string_view text) {
    for (const Unit& unit : units) {
        if (text.size() >= unit.name.size() && std::ranges::equal(text.substr(0, unit.name.size()), unit.name, {},
                                                                  [](unsigned char c) { return std::tolower(c); })) {
            return unit;
        }
    }
    return std::nullopt;
}

/// The longest length anywhere in the text, whatever its sign; infinite for one out of range.
double longestIn(std::string_view text) {
    double longest = 0;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        const auto digit = [&](const char* p) { return p < end && std::isdigit(static_cast<unsigned char>(*p)) != 0; };
        if (!digit(at) && !(*at == '.' && digit(at + 1))) {
            ++at;
            continue;
        }
        double number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc()) {
            return std::numeric_limits<double>::infinity();
        }
        const auto unit = unitAt({next, end});
        const double pixels = !unit ? 1 : unit->name == "%" ? 80 : unit->ofFont ? largestFont : unit->pixels;
        longest = std::max(longest, number * pixels);
        at = next;
    }
    return longest;
}

double normOf(const Matrix& m) {
    return std::max(std::abs(m.a) + std::abs(m.c), std::abs(m.b) + std::abs(m.d));
}

Extent placed(const Extent& inner, const Matrix& m) {
    const double n = normOf(m);
    return {std::max(std::abs(m.e), std::abs(m.f)) + n * inner.reach, n * inner.gain, n * inner.text,
            n * inner.textPerInherited};
}

Extent& operator|=(Extent& extent, const Extent& more) {
    extent = {std::max(extent.reach, more.reach), std::max(extent.gain, more.gain), std::max(extent.text, more.text),
              std::max(extent.textPerInherited, more.textPerInherited)};
    return extent;
}

/// A font size as a length, or as a factor of the size inherited.
struct FontSize {
    double size = 0;
    bool relative = false;
};

FontSize fontSizeOf(std::string_view written) {
    const auto reject = [&]() -> FontSize {
        throw std::invalid_argument("bad font size \"" + std::string(written) + '"');
    };
    const auto word = words(written);
    if (word.size() != 1) {
        return reject();
    }
    const std::string_view text = word.front();
    if (text.ends_with("-small") || text.ends_with("-large") || text == "small" || text == "medium" ||
        text == "large") {
        return {usualFont * 2};
    }
    if (text == "larger" || text == "smaller" || text == "inherit") {
        return {text == "larger" ? 1.2 : 1, true};
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view rest(end, text.data() + text.size());
    const auto unit = unitAt(rest);
    if (error != std::errc() || !std::isfinite(number) ||
        (!rest.empty() && (!unit || unit->name.size() != rest.size()))) {
        return reject();
    }
    return unit ? FontSize{std::abs(number) * unit->pixels, unit->ofFont} : FontSize{std::abs(number)};
}

/// The font size that the element's content inherits. A relative size resolves at least against the usual one,
/// which is what the drawing library takes where a picture cut out of the drawing starts.
double fontSizeInside(Element element) {
    if (!element || element.type() != pugi::node_element) {
        return usualFont;
    }
    const double around = fontSizeInside(element.parent());
    const auto attribute = element.attribute("font-size");
    if (!attribute) {
        return around;
    }
    const FontSize own = fontSizeOf(attribute.value());
    return own.relative ? own.size * std::max(around, usualFont) : own.size;
}

/// How much a `viewBox` magnifies what it shows to fill the width and the height, and how far that moves it.
struct Fit {
    double scale = 1;
    double shift = 0;
    bool shows = true;
};

Fit fitOf(std::string_view viewBox, double width, double height) {
    const auto box = parseNumbers(viewBox);
    if (box.size() != 4) {
        return {};
    }
    if (!(box[2] > 0 && box[3] > 0)) {
        return {0, 0, false};
    }
    const double scale = std::max(width / box[2], height / box[3]);
    return {scale, std::max(std::abs(box[0]), std::abs(box[1])) * scale};
}

} // namespace

void ExtentCheck::check(Element root) {
    require(root, extentOf(root, 0), fontSizeInside(root.parent()));
}

const Extent& ExtentCheck::extentOf(Element element, int depth) {
    if (const auto known = known_.find(element); known != known_.end()) {
        return known->second;
    }
    if (depth > maxDepth || !underWay_.insert(element).second) {
        throw DrawingError(files_.where(element), "refers to itself or is nested too deeply");
    }
    try {
        const Extent inner = inside(element, depth);
        Matrix placement = parseTransform(element.attribute("transform").value());
        if (is(element, "use")) {
            placement = placement * Matrix::translation({parseNumber(element.attribute("x").as_string("0")),
                                                         parseNumber(element.attribute("y").as_string("0"))});
        }
        Extent extent = placed(inner, placement);
        if (const auto keys = element.attribute("data-keys")) {
            Symbol anyClip;
            anyClip.frames = maxFrames;
            Keys poses;
            poses.poses = parsePoses(keys.value(), anyClip);
            poses.pivot = parsePoint(element.attribute("data-pivot").as_string("0 0"));
            for (const auto& [frame, pose] : poses.poses) {
                extent |= placed(inner, placement * poses.matrixOf(pose));
            }
        }
        require(element, extent, usualFont);
        underWay_.erase(element);
        return known_[element] = extent;
    } catch (const std::invalid_argument& mistake) {
        throw DrawingError(files_.where(element), mistake.what());
    }
}

ExtentCheck::Extent ExtentCheck::inside(Element element, int depth) {
    Extent own;
    for (const auto attribute : element.attributes()) {
        if (isLength(attribute.name())) {
            own.reach = std::max(own.reach, longestIn(attribute.value()));
        }
    }
    const Extent held = contentOf(element, depth);
    Extent extent = own;
    extent |= held;
    // A pattern on a group paints each shape in it, wherever it lies and however magnified.
    const Matrix anyShape{held.gain, 0, 0, held.gain, extent.reach, 0};
    for (const char* name : {"fill", "stroke", "clip-path", "marker", "marker-start", "marker-mid", "marker-end"}) {
        if (const auto reference = referenceIn(element.attribute(name).value()); !reference.empty()) {
            extent |= placed(referredBy(files_.resolve(element, reference), extent.reach, depth + 1), anyShape);
        }
    }
    const bool drawsText = is(element, "text") || is(element, "tspan");
    const auto fontSize = element.attribute("font-size");
    const FontSize size = fontSize ? fontSizeOf(fontSize.value()) : FontSize{1, true};
    const double perInherited = std::max(drawsText ? 1.0 : 0.0, held.textPerInherited);
    if (size.relative) {
        extent.textPerInherited = size.size * perInherited;
        extent.text = std::max(extent.text, fontSize ? usualFont * extent.textPerInherited : 0);
    } else {
        extent.textPerInherited = 0;
        extent.text = std::max(extent.text, size.size * perInherited);
    }
    return extent;
}

ExtentCheck::Extent ExtentCheck::referredBy(Element element, double reach, int depth) {
    const double box = 2 * reach; // The size of the box around the element that refers to it, at most.
    const auto inOwnBox = [](const char* units) { return std::string_view(units) == "objectBoundingBox"; };
    if (is(element, "clipPath")) {
        const double scale = inOwnBox(element.attribute("clipPathUnits").value()) ? box : 1;
        return placed(placed(standingContentOf(element, depth), Matrix::scaling(scale, scale)),
                      parseTransform(element.attribute("transform").value()));
    }
    if (is(element, "marker")) {
        // Its size would follow the width of the stroke, and that can be inherited from anywhere.
        if (std::string_view(element.attribute("markerUnits").value()) != "userSpaceOnUse") {
            throw std::invalid_argument("its marker's units must be userSpaceOnUse");
        }
        const Fit fit =
            fitOf(element.attribute("viewBox").value(), longestIn(element.attribute("markerWidth").as_string("3")),
                  longestIn(element.attribute("markerHeight").as_string("3")));
        const double shift = fit.shift + fit.scale * std::max(longestIn(element.attribute("refX").value()),
                                                              longestIn(element.attribute("refY").value()));
        // Turned to follow the path, it may reach diagonally.
        const double diagonal = std::sqrt(2.0);
        return fit.shows ? placed(standingContentOf(element, depth),
                                  {diagonal * fit.scale, 0, 0, diagonal * fit.scale, diagonal * shift, 0})
                         : Extent();
    }
    if (!is(element, "pattern")) {
        return {};
    }
    // A pattern takes what it lacks from the one that it refers to.
    std::vector<Element> chain{element};
    while (!hrefOf(chain.back()).empty() && chain.size() <= maxDepth) {
        chain.push_back(files_.resolve(chain.back(), hrefOf(chain.back())));
        if (!is(chain.back(), "pattern")) {
            return {};
        }
    }
    const auto attribute = [&](const char* name) {
        const auto having = std::ranges::find_if(chain, [&](Element p) { return p.attribute(name); });
        return having == chain.end() ? pugi::xml_attribute() : having->attribute(name);
    };
    const auto filled =
        std::ranges::find_if(chain, [](Element p) { return std::ranges::any_of(p.children(), isDrawn); });
    const double tile = inOwnBox(attribute("patternUnits").as_string("objectBoundingBox")) ? box : 1;
    const auto length = [&](const char* name) { return longestIn(attribute(name).value()) * tile; };
    Fit fit = fitOf(attribute("viewBox").value(), length("width"), length("height"));
    if (filled == chain.end() || !fit.shows) {
        return {};
    }
    if (!attribute("viewBox") && inOwnBox(attribute("patternContentUnits").value())) {
        fit.scale = box;
    }
    const double shift = std::max(length("x"), length("y")) + fit.shift;
    return placed(placed(standingContentOf(*filled, depth), {fit.scale, 0, 0, fit.scale, shift, 0}),
                  parseTransform(attribute("patternTransform").value()));
}

ExtentCheck::Extent ExtentCheck::standingContentOf(Element element, int depth) {
    const Extent content = contentOf(element, depth);
    return {content.reach, content.gain, std::max(content.text, content.textPerInherited * fontSizeInside(element))};
}

ExtentCheck::Extent ExtentCheck::contentOf(Element element, int depth) {
    Extent content;
    if (is(element, "use")) {
        return extentOf(files_.resolve(element, hrefOf(element)), depth + 1);
    }
    for (const Element inner : element.children()) {
        if (isDrawn(inner) && !inner.attribute("data-hit")) {
            content |= extentOf(inner, depth + 1);
        }
    }
    return content;
}

void ExtentCheck::require(Element element, const Extent& extent, double inherited) const {
    const auto refuse = [&](const std::string& what, double size) {
        std::ostringstream text;
        text.precision(3);
        text << what << ' ' << size << " units, more than any view can use";
        throw DrawingError(files_.where(element), text.str());
    };
    if (!(extent.reach <= farthest)) {
        refuse("reaches", extent.reach);
    }
    const double font = std::max(extent.text, extent.textPerInherited * inherited);
    if (!(font <= largestFont)) {
        refuse("has text", font);
    }
}

} // namespace kelvaro::svg
