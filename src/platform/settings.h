// Settings, what whoever ships the game fills in: advert units, links, walkthroughs and downloadable levels.

#pragma once

#include <map>
#include <string>

namespace kelvaro {

/// What whoever ships the game fills in; docs/settings.toml describes each. Empty means unset.
struct Settings {
    struct LevelSource {
        std::string address;
        std::string digest;
    };

    std::string bannerID;
    std::string fullID;
    std::string videoID;

    std::string storePage;
    std::string developerPage;
    std::map<int, std::string> walkthroughs; ///< By level.
    std::map<int, std::string> moreGames;    ///< By button.

    std::map<int, LevelSource> URLArray; ///< By level.
    std::string extraCaFile;
};

} // namespace kelvaro
