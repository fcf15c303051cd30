// Reads settings.toml strictly: every key known, every value of its type, every mistake with its line.

#include "platform/files/settings_file.h"

#include "platform/files/toml_file.h"

#include <charconv>
#include <functional>

namespace kelvaro {

namespace {

using Reader = std::function<void(const toml::node&)>;

const toml::table& asTable(const toml::node& node) {
    if (!node.is_table()) {
        throw mistakeAt(node.source(), "a table is expected");
    }
    return *node.as_table();
}

// The reader keeps a reference to `into`, so the string must stay in place until the reader has
// run.
Reader text(std::string& into) {
    return [&into](const toml::node& node) {
        if (!node.is_string()) {
            throw mistakeAt(node.source(), "a text in quotes is expected");
        }
        into = node.as_string()->get();
    };
}

// Only keys that occur in the file are looked up, so a missing setting is no mistake and its
// target keeps the value it had.
Reader table(std::map<std::string_view, Reader> keys) {
    return [keys = std::move(keys)](const toml::node& node) {
        for (const auto& [key, value] : asTable(node)) {
            const auto known = keys.find(key.str());
            if (known == keys.end()) {
                throw mistakeAt(key.source(), "unknown setting \"" + std::string(key.str()) + '"');
            }
            known->second(value);
        }
    };
}

Reader numbered(int first, int last, const std::function<Reader(int)>& readerOf) {
    return [=](const toml::node& node) {
        for (const auto& [key, value] : asTable(node)) {
            int number = 0;
            std::from_chars(key.begin(), key.end(), number);
            // Comparing the key with the number written out again catches what `from_chars` lets
            // by: "07" and "7a" both parse as 7 but differ from "7". A key without digits leaves
            // 0, which is below both ranges used here.
            if (number < first || number > last || key.str() != std::to_string(number)) {
                throw mistakeAt(key.source(), "a number from " + std::to_string(first) + " to " + std::to_string(last) +
                                                  " is expected");
            }
            readerOf(number)(value);
        }
    };
}

} // namespace

Settings readSettings(const std::filesystem::path& file) {
    Settings s;
    const auto level = [&](int n) {
        return table({{"address", text(s.URLArray[n].address)}, {"sha256", text(s.URLArray[n].digest)}});
    };
    // The nested tables only describe where each value goes; the call at the end walks the file
    // through them. The readers refer to strings inside `s`, so all this must happen before `s` is
    // returned.
    table({
        {"adverts",
         table({{"banner", text(s.bannerID)}, {"interstitial", text(s.fullID)}, {"video", text(s.videoID)}})},
        {"links", table({{"store", text(s.storePage)}, {"developer", text(s.developerPage)}})},
        {"walkthroughs", numbered(1, 21, [&](int n) { return text(s.walkthroughs[n]); })},
        {"more_games", numbered(1, 17, [&](int n) { return text(s.moreGames[n]); })},
        {"downloads", table({{"ca_file", text(s.extraCaFile)}})},
        {"levels", numbered(11, 21, level)},
    })(readToml(file));
    if (!s.extraCaFile.empty()) {
        // A relative path counts from the settings file's folder: "ca.pem" named in
        // "conf/settings.toml" becomes "conf/ca.pem". An absolute path replaces the folder, and an
        // empty setting stays empty.
        s.extraCaFile = file.parent_path() / s.extraCaFile;
    }
    return s;
}

} // namespace kelvaro
