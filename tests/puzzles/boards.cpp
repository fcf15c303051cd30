// Plain SVG boards for each family of puzzle: named tap areas, hands, paths and wheels.

#include "puzzles/boards.h"

namespace kelvaro::boards {

namespace {

using std::to_string;

// Builds the SVG text of the boards from one tap square, centred on its origin so that the middle
// of a piece is the point it was placed at. area() names and places a square, pieces() and group()
// combine them, and level() wraps the finished board for SvgDrawings to parse.
const std::string square = R"(<rect data-name="hit" data-hit="" x="-20" y="-20" width="40" height="40"/>)";

std::string area(const std::string& name, int x, int y, const std::string& attributes = {}) {
    return "<g data-name='" + name + "' transform='translate(" + to_string(x) + ' ' + to_string(y) + ")' " +
           attributes + '>' + square + "</g>";
}

/// Drawn so that, turned by its offset, it points to the right.
std::string hand(const Hand& hand, int length) {
    // With offset 90 and length 170 the tip is drawn straight above the centre, and a turn of 90
    // brings it to the right. The numeral is a sibling of the hand, so it does not turn with it.
    return group(hand.name,
                 "<g transform='rotate(" + to_string(-hand.offset) + ")'>" + area(hand.tip, length, 0) + "</g>") +
           area(hand.numeral, 0, 0);
}

} // namespace

std::string pieces(const std::string& prefix, int count, int frames) {
    std::string svg;
    for (int i = 0; i < count; ++i) {
        // Names count from 1 and places from 0: the seventh piece has i = 6 and lies at 100, 100.
        svg += area(prefix + to_string(i + 1), i % 5 * 100, i / 5 * 100, "data-frames='" + to_string(frames) + "'");
    }
    return svg;
}

std::string group(const std::string& name, const std::string& content) {
    return "<g data-name='" + name + "'>" + content + "</g>";
}

std::string clock(const Hand& big, const Hand& small) {
    // Each mark is as far from the centre as the tip that belongs to it, 170 and 100.
    return hand(big, 170) + hand(small, 100) + area("hit1", -170, 0) + area("hit2", 0, 100);
}

std::string rub() {
    return area("hitstobj5", 0, 0, "data-on='1'") + "<g data-on='2-6'>" + area("hit", 100, 0) +
           area("item1", -46, -15) + area("re1", 0, -150) + area("re2", 300, 0) + area("re3", 0, 150) +
           area("re4", -300, 0) + "</g>" + area("zss1", 0, 0, "data-on='8'");
}

std::string path() {
    return pieces("s", 5) + area("aa", 0, 100) + area("bb", 100, 100) + group("mc", "") +
           area("ball", 0, 300, "data-hidden=''");
}

std::string letterWheels() {
    return pieces("z", 14) + area("r", -100, 0, "data-frames='5'");
}

std::string dragInsert() {
    // The pieces have one frame more than the copy; the ninth is what a slot shows while a picture
    // is dragged over it.
    return "<defs><g id='copy' data-class='addpuzzle' data-export='' data-frames='8'>" + square + "</g></defs>" +
           group("pusept1", pieces("c", 8, 9));
}

std::string level(const std::string& className, const std::string& board) {
    // `opened` is the clip that Bench::standIn gives for each path other than the board's own
    // name.
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1280 720'>" +
           area("opened", 0, 0, "data-frames='9' data-hidden=''") +
           "<g data-name='place3' data-frames='8' transform='translate(400 200)' data-class='" + className + "'>" +
           board + "</g></svg>";
}

} // namespace kelvaro::boards
