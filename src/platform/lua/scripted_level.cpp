#include "platform/lua/scripted_level.h"

#include "platform/lua/bindings.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace kelvaro {

namespace {

/// A Lua lexer that knows just enough to follow the blocks of a script.
class Tokens {
public:
    explicit Tokens(std::string_view source) : rest_(source) {}

    /// The next name, keyword or other character, without spaces, comments, strings or numbers; empty at the end.
    std::string_view next() {
        skipSpaceAndComments();
        if (rest_.empty()) {
            return {};
        }
        const char first = rest_.front();
        if (isNameStart(first)) {
            return take(std::ranges::find_if_not(rest_, isNameChar) - rest_.begin());
        }
        if (std::isdigit(static_cast<unsigned char>(first)) != 0) {
            // Hexadecimal digits and exponents too; the sign of an exponent comes back as a character of its own.
            take(std::ranges::find_if_not(rest_, [](char c) { return isNameChar(c) || c == '.'; }) - rest_.begin());
            return next();
        }
        if (first == '\'' || first == '"') {
            skipQuoted(first);
            return next();
        }
        if (const auto level = longBracket()) {
            skipLong(*level);
            return next();
        }
        return take(1);
    }

private:
    static bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
    static bool isNameChar(char c) { return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0; }

    std::string_view take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void skipSpaceAndComments() {
        for (;;) {
            take(std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isspace(c) != 0; }) - rest_.begin());
            if (!rest_.starts_with("--")) {
                return;
            }
            take(2);
            if (const auto level = longBracket()) {
                skipLong(*level);
            } else {
                take(rest_.find('\n'));
            }
        }
    }

    /// The number of '=' if a long bracket such as "[==[" starts here.
    [[nodiscard]] std::optional<std::size_t> longBracket() const {
        if (!rest_.starts_with('[')) {
            return std::nullopt;
        }
        const std::size_t equals = rest_.find_first_not_of('=', 1);
        return equals != std::string_view::npos && rest_[equals] == '[' ? std::optional(equals - 1) : std::nullopt;
    }

    void skipLong(std::size_t level) {
        const std::string closing = ']' + std::string(level, '=') + ']';
        take(rest_.find(closing, level + 2));
        take(closing.size());
    }

    void skipQuoted(char quote) {
        take(1);
        while (!rest_.empty() && rest_.front() != quote) {
            take(rest_.front() == '\\' ? 2 : 1);
        }
        take(1);
    }

    std::string_view rest_;
};

/// The global functions that the script defines at its top level, as `function name(...)`.
std::set<std::string, std::less<>> topLevelFunctions(std::string_view script) {
    std::set<std::string, std::less<>> functions;
    Tokens tokens(script);
    int depth = 0;
    std::vector<std::string_view> last(3); // The tokens before this one, the latest first.
    for (std::string_view token = tokens.next(); !token.empty(); token = tokens.next()) {
        if (token == "(" && depth == 1 && last[1] == "function" && last[2] != "local") {
            functions.emplace(last[0]);
        }
        if (token == "function" || token == "do" || token == "if" || token == "repeat") {
            ++depth;
        } else if (token == "end" || token == "until") {
            --depth;
        }
        last.pop_back();
        last.insert(last.begin(), token);
    }
    return functions;
}

/// A clip that holds until it is moved, and tells of each frame that it enters.
class ReportingClip : public Behaviour {
public:
    ReportingClip(const Clip& clip, std::function<void(int)> onFrame) : onFrame_(std::move(onFrame)) { clip.hold(); }
    void enterFrame(int frame) override { onFrame_(frame); }

private:
    std::function<void(int)> onFrame_;
};

class LuaLevel : public ReportingClip {
public:
    LuaLevel(const Clip& level, LevelHost& host, std::string script, std::function<void(const std::string&)> fail)
        : ReportingClip(level, [this](int frame) { runFrameScript(level_, frame); }), level_(level), host_(host),
          script_(std::move(script)), classes_(topLevelFunctions(script_)),
          sandbox_(std::make_shared<lua::Sandbox>(std::move(fail))) {
        level.every(std::chrono::seconds(1), [this] { sandbox_->refill(); });
    }

    /// Only the classes that the script defines can be found, so that a drawing is refused before it has run.
    BehaviourFactory findClass(std::string_view className) override {
        if (!classes_.contains(className)) {
            return {};
        }
        return [this](const Clip& clip) {
            return std::make_unique<ReportingClip>(clip, [this, clip](int frame) { runFrameScript(clip, frame); });
        };
    }

private:
    /// A class is the global function of its name, which is called with the clip and its frame.
    void runFrameScript(const Clip& clip, int frame) {
        sandbox_->enter([&](lua_State* state) {
            if (!std::exchange(started_, true)) {
                sandbox_->openLibraries();
                lua::bind(state, level_, host_);
                sandbox_->run(script_);
            }
            const std::string className = clip.className();
            if (className.empty()) {
                return;
            }
            if (lua_getglobal(state, className.c_str()) != LUA_TFUNCTION) {
                luaL_error(state, "unknown class \"%s\"", className.c_str());
            }
            lua::pushClip(state, clip);
            lua_pushinteger(state, frame);
            lua_call(state, 2, 0);
        });
    }

    Clip level_;
    LevelHost& host_;
    std::string script_;
    std::set<std::string, std::less<>> classes_;
    std::shared_ptr<lua::Sandbox> sandbox_;
    bool started_ = false;
};

} // namespace

std::unique_ptr<Behaviour> runLuaLevel(const Clip& level, LevelHost& host, const std::string& script,
                                       std::function<void(const std::string&)> fail) {
    if (script.empty()) {
        throw std::runtime_error("it has no script");
    }
    return std::make_unique<LuaLevel>(level, host, script, std::move(fail));
}

} // namespace kelvaro
