// Parsers for the numbers, points, frames, transforms and poses written in a drawing's attributes.

#include "platform/drawing/svg_syntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace kelvaro::svg {

namespace {

constexpr std::string_view spaces = " \t\r\n";
constexpr double largestNumber = 1e6;

[[noreturn]] void reject(std::string_view what, std::string_view text) {
    throw std::invalid_argument("bad " + std::string(what) + " \"" + std::string(text) + '"');
}

// Gives nothing for an unknown name or a wrong count of numbers, which `parseTransform` turns into
// an error. `slope` reads `n[0]` only when called, after the count has been checked, since `n` may
// be empty.
std::optional<Matrix> transformNamed(std::string_view name, const std::vector<double>& n) {
    const auto slope = [&] { return std::tan(n[0] * std::numbers::pi / 180); };
    const bool oneOrTwo = n.size() == 1 || n.size() == 2;
    if (name == "translate" && oneOrTwo) {
        return Matrix::translation({n[0], n.size() == 2 ? n[1] : 0});
    }
    // With one number, front and back are the same element, so "scale(2)" scales both axes by 2.
    if (name == "scale" && oneOrTwo) {
        return Matrix::scaling(n.front(), n.back());
    }
    if (name == "rotate" && n.size() == 1) {
        return Matrix::rotation(n[0]);
    }
    if (name == "rotate" && n.size() == 3) {
        return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) * Matrix::translation({-n[1], -n[2]});
    }
    if (name == "matrix" && n.size() == 6) {
        return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
    }
    if (name == "skewX" && n.size() == 1) {
        return Matrix{.c = slope()};
    }
    if (name == "skewY" && n.size() == 1) {
        return Matrix{.b = slope()};
    }
    return std::nullopt;
}

// A label is tried first, so one that contains a dash or looks like a number is still found whole.
// Otherwise, in a clip of 10 frames, "4" is one frame, "3-5" is three and "7-" runs from 7 to 10;
// "5-3" is rejected, and so is "-3", whose start is empty.
FrameSet parseRange(std::string_view word, const Symbol& clip) {
    if (const int labelled = clip.frameOf(word)) {
        return frameRange(labelled, labelled);
    }
    const std::size_t dash = word.find('-');
    const int first = parseFrame(word.substr(0, dash), clip.frames);
    if (dash == std::string_view::npos) {
        return frameRange(first, first);
    }
    const int last = dash + 1 == word.size() ? clip.frames : parseFrame(word.substr(dash + 1), clip.frames);
    if (last < first) {
        reject("frame range", word);
    }
    return frameRange(first, last);
}

Pose parsePose(std::string_view text) {
    const auto fields = words(text);
    if (fields.size() < 2 || fields.size() > 5) {
        reject("pose", text);
    }
    const auto field = [&](std::size_t index, std::string_view usual) {
        return index < fields.size() ? fields[index] : usual;
    };
    // Fields are split at spaces only, so two scales must be joined by a comma: "1.2,.5" is one
    // field with two numbers. A single number serves both axes.
    const auto scale = parseNumbers(field(3, "1"));
    if (scale.empty() || scale.size() > 2) {
        reject("pose", text);
    }
    return {{parseNumber(fields[0]), parseNumber(fields[1])},
            parseNumber(field(2, "0")),
            {scale.front(), scale.back()},
            parseNumber(field(4, "1"))};
}

} // namespace

// A run of separators counts as one, and those at either end are dropped, so no piece is ever
// empty: "a;;b;" gives "a" and "b". The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; (start = text.find_first_not_of(separators, start)) != std::string_view::npos;) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
    return split(text, spaces);
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    // '+' is treated as a separator because `from_chars` does not accept a leading one.
    for (std::string_view rest : split(text, " \t\r\n,+")) {
        // Numbers may touch, as SVG allows: each pass takes the longest number and continues where
        // it ended, so "10-5.5.5" gives 10, -5.5 and 0.5.
        while (!rest.empty()) {
            double number = 0;
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            // Written as a negated comparison so that "nan", which `from_chars` accepts, fails as
            // well; infinities and anything beyond a million in size fail too.
            if (error != std::errc() || !(std::abs(number) <= largestNumber)) {
                reject("number", text);
            }
            numbers.push_back(number);
            rest.remove_prefix(end - rest.data());
        }
    }
    return numbers;
}

double parseNumber(std::string_view text) {
    const auto numbers = parseNumbers(text);
    if (numbers.size() != 1) {
        reject("number", text);
    }
    return numbers[0];
}

Point parsePoint(std::string_view text) {
    const auto numbers = parseNumbers(text);
    if (numbers.size() != 2) {
        reject("point", text);
    }
    return {numbers[0], numbers[1]};
}

// Frames count from 1 to `last`. The whole text must be used up, so "3x" is rejected rather than
// read as 3.
int parseFrame(std::string_view text, int last) {
    int frame = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frame);
    if (error != std::errc() || end != text.data() + text.size() || frame < 1 || frame > last) {
        reject("frame (of " + std::to_string(last) + ")", text);
    }
    return frame;
}

Matrix parseTransform(std::string_view text) {
    Matrix matrix;
    // Splitting at ")" leaves "translate(1 2" and " scale(3" of "translate(1 2) scale(3)". The
    // steps are multiplied in the order written, and an empty text gives the default matrix.
    for (const std::string_view step : split(text, ")")) {
        const std::size_t open = step.find('(');
        const auto name = split(step.substr(0, open), " \t\r\n,");
        // Blanks or commas after the last step are no step.
        if (name.empty() && open == std::string_view::npos) {
            continue;
        }
        const bool wellFormed = name.size() == 1 && open != std::string_view::npos;
        // The numbers are parsed only for a well-formed step: without a '(', `open + 1` would wrap
        // to 0 and the name would be read as numbers.
        const auto next = wellFormed ? transformNamed(name[0], parseNumbers(step.substr(open + 1))) : std::nullopt;
        if (!next) {
            reject("transform", text);
        }
        matrix = matrix * *next;
    }
    return matrix;
}

std::string_view referenceIn(std::string_view value) {
    const std::size_t url = value.find("url(");
    if (url == std::string_view::npos) {
        return {};
    }
    const std::size_t end = value.find(')', url);
    // Skips the four characters of "url(", so "url(#clip)" gives "#clip". The result is a view
    // into `value`.
    return value.substr(url + 4, end == std::string_view::npos ? end : end - url - 4);
}

FrameSet parseFrames(std::string_view text, const Symbol& clip) {
    if (text == "none") {
        return {};
    }
    FrameSet listed;
    FrameSet excepted;
    for (const std::string_view word : words(text)) {
        const bool except = word.starts_with('!');
        (except ? excepted : listed) |= parseRange(word.substr(except ? 1 : 0), clip);
    }
    // With exceptions alone the selection starts from all frames: of 5 frames, "!3" leaves 1, 2, 4
    // and 5. An exception wins wherever it stands, so "!3 1-4" gives 1, 2 and 4.
    return (listed.any() ? listed : frameRange(1, clip.frames)) & ~excepted;
}

std::map<int, Pose> parsePoses(std::string_view text, const Symbol& clip) {
    std::map<int, Pose> poses;
    for (const std::string_view key : split(text, ";")) {
        if (words(key).empty()) {
            continue;
        }
        const auto halves = split(key, ":");
        if (halves.size() != 2 || words(halves[0]).size() != 1) {
            reject("key", key);
        }
        // If a frame is given twice, the later pose replaces the earlier one.
        poses[parseFrame(words(halves[0])[0], clip.frames)] = parsePose(halves[1]);
    }
    if (poses.empty()) {
        reject("keys", text);
    }
    return poses;
}

} // namespace kelvaro::svg
