// A drawing as the stage puts it up: its root symbol, its scripted and exported symbols, and a download's script.

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kelvaro {

struct Symbol;

/// A whole drawing file, or one element of it, as the stage puts it up.
struct Drawing {
    std::shared_ptr<const Symbol> root;
    std::vector<std::shared_ptr<const Symbol>> scripted; ///< Every symbol in it that names a class.
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> exported; ///< By class name.
    std::string script;                                                         ///< A downloaded level's rules.
};

using DrawingPtr = std::shared_ptr<const Drawing>;

/// For a clip that only holds others.
[[nodiscard]] DrawingPtr emptyDrawing();

} // namespace kelvaro
