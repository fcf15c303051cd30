// Reads a drawing's files and indexes their ids, and resolves references between them, the kit alone for outsiders.

#include "platform/drawing/svg_files.h"

#include "display/drawings.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace kelvaro::svg {

namespace {

using namespace std::string_view_literals;

constexpr std::array drawnTags{"g"sv,    "use"sv,      "path"sv,    "rect"sv, "circle"sv, "ellipse"sv,
                               "line"sv, "polyline"sv, "polygon"sv, "text"sv, "tspan"sv};
constexpr std::array otherTags{"defs"sv, "title"sv,   "desc"sv,     "linearGradient"sv, "radialGradient"sv,
                               "stop"sv, "pattern"sv, "clipPath"sv, "marker"sv};

// The root has depth 0 and its children depth 1, so `svg` passes only as the root and `script`
// only directly under it. A `script` inside a top-level `g` arrives with depth 2 and is refused.
bool allowed(Element element, int depth) {
    return isDrawn(element) || std::ranges::count(otherTags, element.name()) > 0 ||
           (depth == 0 && is(element, "svg")) || (depth == 1 && is(element, "script"));
}

} // namespace

bool is(Element element, std::string_view tag) {
    return element.name() == tag;
}

bool isDrawn(Element element) {
    return element.type() == pugi::node_element && std::ranges::count(drawnTags, element.name()) > 0;
}

// `href` wins if both are present, and with neither the result is empty. The view points into the
// parsed document, so it lasts no longer than that document.
std::string_view hrefOf(Element element) {
    return element.attribute("href").as_string(element.attribute("xlink:href").value());
}

Element Files::open(const std::string& path) {
    const std::size_t hash = path.find('#');
    const Element root = read(path.substr(0, hash)).document.document_element();
    // The '#' stays on the part passed on, so `resolve` finds it at position 0 and searches the
    // file just read: "a.svg#b" reads "a.svg", then asks for "#b".
    return hash == std::string::npos ? root : resolve(root, path.substr(hash));
}

Element Files::adopt(const std::string& name, std::string_view text) {
    outsider_ = &add(name, text);
    return outsider_->document.document_element();
}

Element Files::resolve(Element from, std::string_view reference) {
    const auto unknown = [&] {
        return DrawingError(where(from), "unknown reference \"" + std::string(reference) + '"');
    };
    const std::size_t hash = reference.find('#');
    if (hash == std::string_view::npos) {
        throw unknown();
    }
    const File* file = &fileOf(from);
    if (hash > 0) {
        // A path is relative to the file that `from` belongs to: in "levels/one.svg",
        // "../kit/key.svg#up" leads to "kit/key.svg". References in the adopted drawing start at
        // the assets folder itself.
        const auto folder = file == outsider_ ? "" : std::filesystem::path(file->path).parent_path();
        const std::string path = (folder / reference.substr(0, hash)).lexically_normal().generic_string();
        // Tested after normalising, so "kit/../a.svg" has already become "a.svg" and fails the
        // "kit/" test. Once a drawing is adopted, this binds references from the kit's own files
        // too.
        const bool reachable = outsider_ ? path.starts_with("kit/") : !path.starts_with("..") && !path.starts_with('/');
        std::error_code unreadable;
        // With the error code, a failed look at the disk gives false instead of a filesystem
        // exception, so the reference is reported as unknown.
        if (!reachable || !(files_.contains(path) || is_regular_file(assets_ / path, unreadable))) {
            throw unknown();
        }
        file = &read(path);
    }
    const auto found = file->ids.find(reference.substr(hash + 1));
    if (found == file->ids.end()) {
        throw unknown();
    }
    return found->second;
}

// Walks outwards and stops at the first id, putting each name in front of those found before. A
// nameless line in "lid", inside "box", inside the id "shelf" gives "a.svg#shelf > box > lid".
std::string Files::where(Element element) const {
    std::string names;
    for (Element around = element; around; around = around.parent()) {
        if (const auto id = around.attribute("id")) {
            return fileOf(element).path + '#' + id.value() + names;
        }
        if (const auto name = around.attribute("data-name")) {
            names.insert(0, std::string(" > ") + name.value());
        }
    }
    return fileOf(element).path + names;
}

std::string Files::globalId(Element element) const {
    return fileOf(element).prefix + element.attribute("id").value();
}

Files::File& Files::read(const std::string& path) {
    if (const auto known = files_.find(path); known != files_.end()) {
        return known->second;
    }
    const std::ifstream stream(assets_ / path, std::ios::binary);
    if (!stream) {
        throw DrawingError(path, "cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return add(path, text.view());
}

Files::File& Files::add(const std::string& path, std::string_view text) {
    File& file = files_[path];
    file.path = path;
    file.prefix = 'f' + std::to_string(std::hash<std::string>{}(path) % 100'000'000) + '-';
    const auto result = file.document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw DrawingError(path + ':' + std::to_string(line), result.description());
    }
    // Must come before `index`, whose errors call `where` and so `fileOf`, which finds only
    // registered documents. The pointer stays good because a `std::map` never moves its entries.
    byDocument_[file.document.root()] = &file;
    if (!is(file.document.document_element(), "svg")) {
        throw DrawingError(path, "not an SVG drawing");
    }
    index(file, file.document.document_element(), 0);
    return file;
}

void Files::index(File& file, Element element, int depth) {
    // Checked before going down, so the recursion itself is bounded too: the root is at 0, depth
    // 100 still passes and 101 throws.
    if (depth > maxDepth) {
        throw DrawingError(where(element), "nested too deeply");
    }
    if (!allowed(element, depth)) {
        throw DrawingError(where(element), std::string("<") + element.name() + "> has no place in a drawing");
    }
    // `emplace` refuses a second element with the same id, which would make references ambiguous.
    // Ids need to be unique only within their file.
    if (const auto id = element.attribute("id"); id && !file.ids.emplace(id.value(), element).second) {
        throw DrawingError(where(element), "the id is used twice");
    }
    if (element.attribute("data-export")) {
        exports_.push_back(element);
    }
    for (const Element child : element.children()) {
        if (child.type() == pugi::node_element) {
            index(file, child, depth + 1);
        }
    }
}

const Files::File& Files::fileOf(Element element) const {
    return *byDocument_.at(element.root());
}

} // namespace kelvaro::svg
