// Reads a playtest script line by line and carries out each command with the player.

#include "playtest/interpreter.h"

#include "platform/render/renderer.h"
#include "playtest/reports.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>

namespace kelvaro::playtest {

namespace {

/// The words before any comment. Between double quotes, spaces and `#` are part of the word.
std::vector<std::string> wordsOf(const std::string& line) {
    // Starts with one empty word, so that `words.back()` is valid from the first character on.
    std::vector<std::string> words(1);
    bool quoted = false;
    for (const char c : line) {
        // Flips at each double quote. The quotes themselves stay in the word, so `expect` still
        // gets a JSON string from `"a # b"`.
        quoted = quoted != (c == '"');
        if (!quoted && c == '#') {
            break;
        }
        if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    // Leading blanks and runs of blanks leave empty words behind. A blank line, or one that is all
    // comment, ends up with no words.
    std::erase(words, "");
    return words;
}

// The whole word must be the number: `12px` and a value out of range are refused, and so is `-5`
// for an unsigned type. `std::from_chars` accepts `inf` and `nan` for a double, hence the check
// for finiteness.
template <typename Number> Number numberIn(const std::string& word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        throw Failure("bad number " + word);
    }
    return number;
}

// Needs at least two words; `execute` calls it only after checking for exactly two.
Point pointIn(std::span<const std::string> words) {
    return {numberIn<double>(words[0]), numberIn<double>(words[1])};
}

} // namespace

Interpreter::Interpreter(Player& player, std::ostream& output, ShotSize shotSize)
    : player_(player), output_(output), shotSize_(shotSize) {}

// Defined here because the header only declares `Renderer`, and `std::unique_ptr` needs the
// complete type to delete it.
Interpreter::~Interpreter() = default;

void Interpreter::run(std::istream& script, const Action& afterEachCommand, const std::filesystem::path& folder) {
    std::string line;
    // Blank and comment lines count too, so that the number in a failure matches the script in an
    // editor.
    for (int number = 1; std::getline(script, line); ++number) {
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty()) {
            continue;
        }
        try {
            execute(words.front(), Words(words).subspan(1), folder, afterEachCommand);
        } catch (const std::exception& error) {
            throw Failure("line " + std::to_string(number) + ": " + error.what());
        }
        // After `play` the action has already run for each command of the inner script.
        if (afterEachCommand && words.front() != "play") {
            afterEachCommand();
        }
    }
}

void Interpreter::run(const std::filesystem::path& script, const Action& afterEachCommand) {
    std::ifstream file(script);
    if (!file) {
        throw Failure("can't read " + script.string());
    }
    // Absolute and normalised, so that `a/../b` and `b` count as one script when `play` looks for
    // a cycle.
    playing_.push_back(std::filesystem::absolute(script).lexically_normal());
    run(file, afterEachCommand, script.parent_path());
    playing_.pop_back();
}

void Interpreter::play(const std::filesystem::path& script, const Action& afterEachCommand) {
    // Only scripts still under way are in the list, so playing one twice in a row is fine, but a
    // script can't play itself, directly or through another.
    if (std::ranges::count(playing_, std::filesystem::absolute(script).lexically_normal()) > 0) {
        throw Failure(script.filename().string() + " is already being played");
    }
    try {
        run(script, afterEachCommand);
    } catch (const Failure& failure) {
        // A failure skips the `pop_back` of each enclosing `run`, and it ends all of them, so the
        // whole list goes.
        playing_.clear();
        throw Failure("in " + script.filename().string() + ", " + failure.what());
    }
}

void Interpreter::execute(const std::string& verb, Words arguments, const std::filesystem::path& folder,
                          const Action& afterEachCommand) {
    // The count must match exactly. It tells `tap` with a name from `tap` with two coordinates,
    // which makes `tap 5` a tap on a clip named 5.
    const auto is = [&](std::string_view name, std::size_t count) { return verb == name && arguments.size() == count; };
    if (is("play", 1)) {
        play(folder / arguments[0], afterEachCommand);
    } else if (is("start", 1)) {
        player_.start(numberIn<int>(arguments[0]));
    } else if (is("tap", 1)) {
        player_.tap(arguments[0]);
    } else if (is("tap", 2)) {
        player_.tap(pointIn(arguments));
    } else if (is("press", 1)) {
        player_.press(player_.pointOn(arguments[0]));
    } else if (is("press", 2)) {
        player_.press(pointIn(arguments));
    } else if (is("move", 1)) {
        // `move` takes the centre even if something covers it, whereas `press` and `tap` with a
        // name need a point where the clip is hit.
        player_.move(player_.centreOf(arguments[0]));
    } else if (is("move", 2)) {
        player_.move(pointIn(arguments));
    } else if (is("release", 2)) {
        player_.release(pointIn(arguments));
    } else if (is("select", 1)) {
        select(numberIn<int>(arguments[0]));
    } else if (is("wait", 1)) {
        // Unsigned, so that a script can't turn the clock back.
        player_.wait(std::chrono::milliseconds(numberIn<unsigned>(arguments[0])));
    } else if (is("key", 1) && arguments[0] == "back") {
        player_.backKey();
    } else if (is("focus", 1) && (arguments[0] == "on" || arguments[0] == "off")) {
        player_.setFocus(arguments[0] == "on");
    } else if (is("shot", 1)) {
        shoot(arguments[0]);
    } else if (is("targets", 0)) {
        output_ << targetsOf(player_) << std::endl; // Flushed: a program at the other end of a pipe is waiting.
    } else if (is("state", 0)) {
        output_ << stateOf(player_) << std::endl;
    } else if (is("transcript", 0)) {
        output_ << transcriptOf(player_) << std::endl;
    } else if (verb == "expect" && arguments.size() >= 2) {
        expect(arguments[0], arguments.subspan(1));
    } else {
        throw Failure("unknown command or wrong arguments: " + verb);
    }
}

void Interpreter::select(int item) {
    if (item <= 0 || !player_.select(Item{item})) {
        throw Failure("item " + std::to_string(item) + " can't be tapped in the strip " +
                      stateOf(player_)["strip"].dump());
    }
}

void Interpreter::shoot(const std::string& file) {
    // Later shots reuse the renderer, all at the size given to the constructor.
    if (!renderer_) {
        renderer_ = std::make_unique<Renderer>(shotSize_.width, shotSize_.height);
    }
    renderer_->drawFully(player_.stage().drawList());
    renderer_->save(file);
}

void Interpreter::expect(const std::string& key, Words value) const {
    const Json state = stateOf(player_);
    if (!state.contains(key)) {
        throw Failure("the state has no " + key);
    }
    // Joins the words again, since a JSON value may hold spaces: `expect strip [1, 2]` arrives as
    // `[1,` and `2]`.
    std::string text;
    for (const std::string& word : value) {
        text += word + ' ';
    }
    // With `false` the parser returns a discarded value instead of throwing, so the failure can
    // quote the text.
    const Json expected = Json::parse(text, nullptr, false);
    if (expected.is_discarded()) {
        throw Failure(text + "is not JSON");
    }
    if (state[key] != expected) {
        throw Failure(key + " is " + state[key].dump() + ", not " + expected.dump());
    }
}

} // namespace kelvaro::playtest
