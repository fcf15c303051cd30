// A downloaded level's Lua script: the classes it defines, run frame by frame in its sandbox.

#include "platform/lua/lua_script.h"

#include "platform/lua/bindings.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace kelvaro::lua {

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

/// A class is the global function of its name, which is called with the clip and its frame.
class LuaScript : public LevelScript {
public:
    LuaScript(const Clip& level, LevelHost& host, std::string source, std::function<void(const std::string&)> fail)
        : level_(level), host_(host), source_(std::move(source)), classes_(topLevelFunctions(source_)),
          sandbox_(std::make_shared<Sandbox>(std::move(fail))) {}

    [[nodiscard]] bool defines(std::string_view className) const override { return classes_.contains(className); }

    void enterFrame(const Clip& clip, int frame) override {
        sandbox_->enter([&](lua_State* state) {
            if (!std::exchange(started_, true)) {
                sandbox_->openLibraries();
                bind(state, level_, host_);
                sandbox_->run(source_);
            }
            const std::string className = clip.className();
            if (className.empty()) {
                return;
            }
            if (lua_getglobal(state, className.c_str()) != LUA_TFUNCTION) {
                luaL_error(state, "unknown class \"%s\"", className.c_str());
            }
            pushClip(state, clip);
            lua_pushinteger(state, frame);
            lua_call(state, 2, 0);
        });
    }

    void refill() override { sandbox_->refill(); }

private:
    Clip level_;
    LevelHost& host_;
    std::string source_;
    std::set<std::string, std::less<>> classes_;
    std::shared_ptr<Sandbox> sandbox_;
    bool started_ = false;
};

} // namespace

std::unique_ptr<LevelScript> levelScript(const Clip& level, LevelHost& host, const std::string& source,
                                         std::function<void(const std::string&)> fail) {
    return std::make_unique<LuaScript>(level, host, source, std::move(fail));
}

} // namespace kelvaro::lua
