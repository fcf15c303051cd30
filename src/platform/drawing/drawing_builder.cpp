// Turns a drawing's SVG elements into symbols: clips, layers, tap areas, keys, labels and frames.

#include "platform/drawing/drawing_builder.h"

#include "display/drawings.h"
#include "display/symbol.h"
#include "platform/drawing/extents.h"
#include "platform/drawing/picture_writer.h"
#include "platform/drawing/svg_syntax.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace kelvaro::svg {

namespace {

// A few references can multiply into any amount of work, and drawings also come from outside.
constexpr std::size_t maxShapesInPicture = 200'000;
constexpr std::size_t maxLayers = 200'000;

double number(Element element, const char* name, double usual = 0) {
    const auto attribute = element.attribute(name);
    return attribute ? parseNumber(attribute.value()) : usual;
}

Rect rectOf(Element rect) {
    const Point corner{number(rect, "x"), number(rect, "y")};
    return {corner.x, corner.y, corner.x + number(rect, "width"), corner.y + number(rect, "height")};
}

// An element of another kind leaves the outline empty, and a shape without extent has empty
// bounds, so the one check at the end turns down both.
Polygon outlineOf(Element shape) {
    Polygon outline;
    if (is(shape, "rect")) {
        outline = cornersOf(rectOf(shape));
    } else if (is(shape, "circle") || is(shape, "ellipse")) {
        // r stands in for whichever of rx and ry is missing, so one formula does circles and
        // ellipses.
        const double radius = number(shape, "r");
        const Matrix oval = Matrix::translation({number(shape, "cx"), number(shape, "cy")}) *
                            Matrix::scaling(number(shape, "rx", radius), number(shape, "ry", radius));
        // This gives 24 points, one each 15 degrees: a point of the unit circle is rotated, then
        // scaled, then moved. With cx 10 and r 5 the first lands at x 15.
        for (int degrees = 0; degrees < 360; degrees += 15) {
            outline.push_back((oval * Matrix::rotation(degrees))(Point{1, 0}));
        }
    } else if (is(shape, "polygon")) {
        const auto numbers = parseNumbers(shape.attribute("points").value());
        // The bound i + 1 drops an odd number left over at the end.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
            outline.push_back({numbers[i], numbers[i + 1]});
        }
    }
    if (boundsOf(outline).empty()) {
        throw std::invalid_argument("a tap area is a rect, circle, ellipse or polygon of some size");
    }
    return outline;
}

std::shared_ptr<const Keys> keysOf(Element element, const Symbol& clip) {
    if (!element.attribute("data-keys")) {
        return nullptr;
    }
    return std::make_shared<const Keys>(Keys{parsePoses(element.attribute("data-keys").value(), clip),
                                             parsePoint(element.attribute("data-pivot").as_string("0 0")),
                                             !element.attribute("data-ease").empty(),
                                             parseFrames(element.attribute("data-cycle").as_string("none"), clip)});
}

// Tells whether a layer can cover what lies under it. A tap area can't, and so needn't break a run
// of shapes.
bool paints(const Layer& layer) {
    if (const auto* child = std::get_if<Layer::Child>(&layer.content)) {
        // An empty clip is there to be drawn on or filled by the rules.
        return child->symbol->layers.empty() || std::ranges::any_of(child->symbol->layers, paints);
    }
    if (const auto* group = std::get_if<Layer::Group>(&layer.content)) {
        return std::ranges::any_of(*group, paints);
    }
    return std::holds_alternative<PicturePtr>(layer.content);
}

Layer plainLayer(decltype(Layer::content) content, const FrameSet& on) {
    return {std::move(content), on, on, {}, 1, {}, {}};
}

// Goes down into groups but not into child clips, which index their own names. The symbol keeps
// pointers to the layers, so this must run once they are in their final place. A name may serve
// twice if the frames don't overlap: "door" on frames 1 and 2 and another "door" on 3 pass.
void indexChildren(Layer::Group& layers, Symbol& symbol, std::map<std::string, FrameSet>& taken) {
    for (Layer& layer : layers) {
        if (auto* group = std::get_if<Layer::Group>(&layer.content)) {
            indexChildren(*group, symbol, taken);
        } else if (auto* child = std::get_if<Layer::Child>(&layer.content)) {
            if ((taken[child->name] & layer.on).any()) {
                throw std::invalid_argument("two children of one frame are named \"" + child->name + '"');
            }
            taken[child->name] |= layer.on;
            child->slot = symbol.children.size();
            symbol.children.push_back(&layer);
        }
    }
}

// Good for one build, as build moves the drawing out. An element is surveyed first, which bounds
// its depth, and only then read into symbols, which look its survey up and rely on finding it. A
// named clip used many times is read once for each style it inherits.
class DrawingBuilder {
public:
    explicit DrawingBuilder(Files& files) : files_(files), writer_(files), extents_(files) {}

    DrawingPtr build(Element root) {
        const Style style = writer_.inherit({}, root.root().find_child([](Element e) { return is(e, "svg"); }));
        survey(root, 0);
        extents_.check(root);
        drawing_.root = symbolOf(root, style);
        // The size is asked anew on each round and the element copied out first, because reading
        // it can make the list longer.
        for (std::size_t next = 0; next < files_.exports().size();) { // Reading one may open further files.
            const Element element = files_.exports()[next++];
            survey(element, 0);
            extents_.check(element);
            const auto symbol = symbolOf(element, style);
            drawing_.exported[symbol->className] = symbol;
        }
        drawing_.script = root.child("script").text().get();
        return std::make_shared<const Drawing>(std::move(drawing_));
    }

private:
    /// What is inside an element, with its references followed.
    struct Survey {
        bool holdsLayers = false;
        std::size_t shapes = 1;
        int depth = 0;
    };
    /// The clip whose layers are being read, and what the groups on the way down have said.
    struct Scope {
        const Symbol& clip;
        FrameSet on;
        Style style;
    };
    struct Built {
        std::shared_ptr<const Symbol> symbol;
        std::size_t layers = 0;
    };

    /// Gives a parser's complaint the place where it arose.
    template <typename Read> auto at(Element element, const Read& read) {
        try {
            return read();
        } catch (const std::invalid_argument& mistake) {
            throw DrawingError(files_.where(element), mistake.what());
        }
    }

    static bool isContainer(Element element) { return is(element, "g") || is(element, "use") || is(element, "svg"); }

    /// Whether it needs a layer of its own even among shapes that share its frames.
    static bool standsAlone(Element element) {
        return element.attribute("data-name") || element.attribute("data-hit") || element.attribute("data-keys");
    }

    // A use has one content, the element it refers to, and a shape has none. Depth and shape
    // counts thus follow references just as they follow children.
    std::vector<Element> contentOf(Element element) {
        std::vector<Element> content;
        if (is(element, "use")) {
            content.push_back(files_.resolve(element, hrefOf(element)));
        } else if (isContainer(element)) {
            content.assign(element.begin(), element.end());
        }
        std::erase_if(content, std::not_fn(isDrawn));
        return content;
    }

    // A result is stored only when the whole element is done, so a loop of references never meets
    // its own result and goes down until depth passes maxDepth, where the error is thrown. A
    // stored result is still checked against the depth of each new place.
    const Survey& survey(Element element, int depth) {
        auto known = surveys_.find(element);
        if (known == surveys_.end() && depth <= maxDepth) {
            Survey whole;
            for (const Element inner : contentOf(element)) {
                const Survey& part = survey(inner, depth + 1);
                whole.holdsLayers |= part.holdsLayers || standsAlone(inner) || inner.attribute("data-on");
                // Capped at one above the limit, so references that keep doubling can't overflow
                // the sum and still read as too many: 150,000 and 100,000 give 200,001.
                whole.shapes = std::min(whole.shapes + part.shapes, maxShapesInPicture + 1);
                whole.depth = std::max(whole.depth, part.depth + 1);
            }
            known = surveys_.emplace(element, whole).first;
        }
        if (known == surveys_.end() || depth + known->second.depth > maxDepth) {
            throw DrawingError(files_.where(element), "refers to itself or is nested too deeply");
        }
        return known->second;
    }

    /// A clip's attribute stands on the named element or on what it uses.
    pugi::xml_attribute trait(Element element, const char* name) {
        // The nearest attribute wins, the element's own before that of what it uses. The walk ends
        // at a target with a data-name, since its traits belong to that inner clip.
        while (!element.attribute(name) && is(element, "use")) {
            element = files_.resolve(element, hrefOf(element));
            if (element.attribute("data-name")) {
                return {};
            }
        }
        return element.attribute(name);
    }

    std::shared_ptr<const Symbol> symbolOf(Element element, const Style& style) {
        std::string styleKey;
        for (const auto& [name, attribute] : style) {
            styleKey += attribute.text;
        }
        // This reference must survive insertions, as those into a std::map do: readSymbol adds
        // entries for the clips inside before the result is stored.
        Built& built = symbols_[{element, styleKey}];
        if (built.symbol) {
            // A reuse isn't read again but is charged in full, so nested references that double at
            // each level still run into maxLayers.
            countLayers(built.layers);
        } else {
            const std::size_t before = layerCount_;
            built.symbol = at(element, [&] { return readSymbol(element, style); });
            built.layers = layerCount_ - before;
        }
        return built.symbol;
    }

    std::shared_ptr<const Symbol> readSymbol(Element element, const Style& style) {
        const auto symbol = std::make_shared<Symbol>();
        symbol->where = files_.where(element);
        symbol->className = trait(element, "data-class").value();
        symbol->loops = !trait(element, "data-loop").empty();
        symbol->blocks = !trait(element, "data-blocks").empty();
        symbol->hidden = !trait(element, "data-hidden").empty();
        for (const std::string_view label : words(trait(element, "data-labels").value())) {
            symbol->labels.emplace_back(label == "-" ? "" : label);
        }
        // Without data-frames there are as many frames as labels, and at least one.
        const std::string labelCount = std::to_string(std::max<std::size_t>(symbol->labels.size(), 1));
        symbol->frames = parseFrame(trait(element, "data-frames").as_string(labelCount.c_str()), maxFrames);
        // Labels are padded with empty ones or cut to fit: two labels on four frames become four,
        // the last two empty.
        if (!symbol->labels.empty()) {
            symbol->labels.resize(symbol->frames);
        }
        if (is(element, "text")) {
            symbol->textField = writer_.textField(element, style);
        }
        symbol->layers = layersInside(element, {*symbol, frameRange(1, symbol->frames), style});
        std::map<std::string, FrameSet> taken;
        indexChildren(symbol->layers, *symbol, taken);
        // Exported clips are kept by class name in drawing_.exported instead. The clips inside
        // have been read by now, so on a first reading they stand before the clip that holds them.
        if (!symbol->className.empty() && !trait(element, "data-export")) {
            drawing_.scripted.push_back(symbol);
        }
        return symbol;
    }

    // Neighbouring shapes on the same frames are gathered into one picture, the run, instead of a
    // layer each. What needs a layer of its own is read apart, and the order of what paints is
    // kept.
    Layer::Group layersInside(Element element, const Scope& outer) {
        if (!isContainer(element)) {
            return {element.attribute("data-hit")
                        ? plainLayer(outlineOf(element), outer.on)
                        : plainLayer(writer_.picture(writer_.bare(element), outer.style), outer.on)};
        }
        const Style style = writer_.inherit(outer.style, element);
        Layer::Group layers;
        Markup run;
        FrameSet runOn;
        std::size_t runShapes = 0;
        const auto endRun = [&] {
            if (std::exchange(runShapes, 0) > 0) {
                layers.push_back(plainLayer(writer_.picture(std::exchange(run, {}), style), runOn));
            }
        };
        for (const Element inner : contentOf(element)) {
            countLayers(1);
            // An element shows only where its group does too: a group on frames 1 to 4 with a
            // shape on 3 to 6 leaves 3 and 4.
            const FrameSet on =
                outer.on & at(inner, [&] { return parseFrames(inner.attribute("data-on").value(), outer.clip); });
            if (on.none()) {
                continue;
            }
            if (standsAlone(inner) || surveys_.at(inner).holdsLayers) {
                Layer layer = at(inner, [&] { return layerOf(inner, {outer.clip, on, style}); });
                // The shapes so far must go in beneath a layer that paints. A tap area leaves the
                // run open, so shapes on both sides of it can become one picture.
                if (paints(layer)) {
                    endRun();
                }
                layers.push_back(std::move(layer));
                continue;
            }
            if (on != runOn) {
                endRun();
            }
            runOn = on;
            run += writer_.placed(inner);
            if ((runShapes += surveys_.at(inner).shapes) > maxShapesInPicture) {
                throw std::invalid_argument("too many shapes");
            }
        }
        // Shapes after the last separate layer are still waiting in the run and would be lost
        // without this.
        endRun();
        return layers;
    }

    Layer layerOf(Element element, const Scope& scope) {
        Layer layer;
        if (const auto name = element.attribute("data-name")) {
            // A named clip starts with frames of its own and takes just the style from here; an
            // unnamed group keeps the clip and frames around it.
            layer.content = Layer::Child{name.value(), symbolOf(element, scope.style)};
        } else {
            layer.content = layersInside(element, scope);
        }
        layer.on = scope.on;
        layer.live = parseFrames(element.attribute("data-live").value(), scope.clip);
        layer.transform = parseTransform(element.attribute("transform").value());
        if (is(element, "use")) {
            // x and y go on the right, so they apply before the transform: with a scale of 2 and x
            // 10 the element moves by 20.
            layer.transform = layer.transform * Matrix::translation({number(element, "x"), number(element, "y")});
        }
        layer.opacity = number(element, "opacity", 1);
        layer.window = windowOf(element);
        layer.keys = keysOf(element, scope.clip);
        return layer;
    }

    std::optional<Rect> windowOf(Element element) {
        const auto url = split(element.attribute("clip-path").value(), "()");
        // A value of the form url(#a) splits in two, the second part being the reference; without
        // two parts there is no window.
        if (url.size() != 2) {
            return std::nullopt;
        }
        const Element rect = files_.resolve(element, url[1]).first_child();
        if (!is(rect, "rect") || rect.next_sibling()) {
            throw std::invalid_argument("clips, tap areas and keyed or data-on shapes can only be clipped by one rect");
        }
        return parseTransform(rect.attribute("transform").value())(rectOf(rect));
    }

    void countLayers(std::size_t more) {
        if ((layerCount_ += more) > maxLayers) {
            throw std::invalid_argument("too many layers");
        }
    }

    // Borrowed, so it must outlive the builder; the writer and the extent check are given the same
    // files.
    Files& files_;
    PictureWriter writer_;
    ExtentCheck extents_;
    Drawing drawing_;
    std::map<Element, Survey> surveys_;
    std::map<std::pair<Element, std::string>, Built> symbols_;
    std::size_t layerCount_ = 0;
};

} // namespace

DrawingPtr buildDrawing(Files& files, Element root) {
    return DrawingBuilder(files).build(root);
}

} // namespace kelvaro::svg
