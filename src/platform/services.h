// What the game asks of the machine that it runs on. Adapters implement these; the rules see nothing else.

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

/// Takes one line for standard error. The player is never shown a failure.
using Log = std::function<void(const std::string&)>;

/// Whole numbers by key, kept between runs, which other games on the machine may keep at the same time.
class Store {
public:
    virtual ~Store() = default;
    [[nodiscard]] virtual std::optional<std::int64_t> get(std::string_view key) const = 0;
    virtual void set(std::string_view key, std::int64_t value) = 0;
    /// Reads in what other games have kept meanwhile, runs `change`, which may `set`, and keeps the outcome. No
    /// other game keeps anything in between. `change` runs even if nothing can be kept.
    virtual void save(const std::function<void()>& change) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    /// Plays the music from its beginning, without end.
    virtual void playLoop() = 0;
    virtual void stopAll() = 0;
};

class Links {
public:
    virtual ~Links() = default;
    /// In the browser or the store app. The game goes on.
    virtual void open(const std::string& address) = 0;
};

class AdNetwork {
public:
    enum class Kind { Interstitial, Video };

    virtual ~AdNetwork() = default;
    /// 728 x 90, at the bottom centre.
    virtual void showBanner(const std::string& unit) = 0;
    [[nodiscard]] virtual bool ready(Kind kind) const = 0;
    virtual void show(Kind kind) = 0;
    virtual void load(Kind kind, const std::string& unit) = 0;
};

/// One download at a time, which never holds up the game.
class Downloads {
public:
    struct Result {
        std::string content; ///< Only if it came whole and its SHA-256 is the one expected.
        std::string failure; ///< Empty on success.
    };

    virtual ~Downloads() = default;
    /// Drops any download under way and starts this one.
    virtual void fetch(const std::string& address, const std::string& digest) = 0;
    virtual void cancel() = 0;
    /// From `fetch` until its result has been taken or it is cancelled.
    [[nodiscard]] virtual bool busy() const = 0;
    [[nodiscard]] virtual std::optional<Result> takeResult() = 0;
};

} // namespace kelvaro
