// Plain boards for the puzzles, as SVG: nothing but named tap areas.

#pragma once

#include <string>

/// Plain boards for the puzzles, as SVG: nothing but named tap areas.
namespace kelvaro::boards {

/// Pieces five to a row, 100 apart, each with a child `hit`. They have frames to spare, so that a dial which wraps
/// does so by its rule.
std::string pieces(const std::string& prefix, int count, int frames = 30);
std::string group(const std::string& name, const std::string& content);

struct Hand {
    std::string name;
    std::string tip;
    int offset;
    std::string numeral;
};
/// The big hand's mark is to the left of the centre and the small hand's below it.
std::string clock(const Hand& big, const Hand& small);
std::string rub();
std::string path();
std::string letterWheels();
std::string dragInsert();

/// A level that holds the board as `place3`, with its origin at 400, 200.
std::string level(const std::string& className, const std::string& board);

} // namespace kelvaro::boards
