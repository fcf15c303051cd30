// The SVG files that one drawing is made of, and the little questions asked of their elements.

#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvaro::svg {

using Element = pugi::xml_node;

/// No drawing nests deeper than this, references included. It also ends a circle of references.
inline constexpr int maxDepth = 100;

/// The files that one drawing is made of, read as references lead to them. Throws `DrawingError`.
class Files {
public:
    explicit Files(std::filesystem::path assets) : assets_(std::move(assets)) {}

    /// The root of a file under the assets, or the element after a '#'.
    Element open(const std::string& path);
    /// The root of a drawing from outside. From then on only the kit can be opened.
    Element adopt(const std::string& name, std::string_view text);

    /// What "#id" or "file.svg#id" means where `from` stands.
    Element resolve(Element from, std::string_view reference);
    /// The file and the nearest id or name, for reporting a mistake.
    [[nodiscard]] std::string where(Element element) const;
    /// An id that is the element's alone among all files.
    [[nodiscard]] std::string globalId(Element element) const;
    /// The elements marked `data-export` in the files read so far.
    [[nodiscard]] const std::vector<Element>& exports() const { return exports_; }

private:
    struct File {
        std::string path;
        std::string prefix;
        pugi::xml_document document;
        std::map<std::string, Element, std::less<>> ids;
    };

    File& read(const std::string& path);
    File& add(const std::string& path, std::string_view text);
    void index(File& file, Element element, int depth);
    [[nodiscard]] const File& fileOf(Element element) const;

    std::filesystem::path assets_;
    std::map<std::string, File> files_;
    std::map<Element, const File*> byDocument_;
    const File* outsider_ = nullptr;
    std::vector<Element> exports_;
};

[[nodiscard]] bool is(Element element, std::string_view tag);
/// False for definitions, titles and the like, which show nothing where they stand.
[[nodiscard]] bool isDrawn(Element element);
/// The value of `href`, with or without its old namespace.
[[nodiscard]] std::string_view hrefOf(Element element);

} // namespace kelvaro::svg
