// Outlinks, the links that lead out of the game.

#pragma once

#include "platform/services.h"
#include "platform/settings.h"

namespace kelvaro {

/// The links that lead out of the game. One that is unset, or not a web or app-store address, does nothing.
class Outlinks {
public:
    Outlinks(Links& links, const Settings& settings) : links_(links), settings_(settings) {}

    /// The game's own store page.
    void rateFun() const { open(settings_.storePage); }
    /// The developer's page.
    void decorefun() const { open(settings_.developerPage); }
    void walkFun(int level) const { open(settings_.walkthroughs, level); }
    /// One of the more-games panel's.
    void linkAddFun(int button) const { open(settings_.moreGames, button); }

private:
    void open(const std::map<int, std::string>& addresses, int number) const;
    void open(const std::string& address) const;

    Links& links_;
    const Settings& settings_;
};

} // namespace kelvaro
