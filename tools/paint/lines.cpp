/*
 * Turns a text file into lines of words that remember their file and number, and parses the
 * numbers and lists in such words. The parsing functions see only their text, so they throw a
 * `Fault` without a place. A caller runs them inside `Line::blame`, which passes the message to
 * `Line::fail` to have the place added.
 */
#include "paint/lines.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "base/file.h"

namespace paint {
namespace {

/// No picture is wider or has more frames, so a larger number is a slip of the hand.
constexpr int largest_number = 4096;

}  // namespace

void Line::fail(const std::string& fault) const {
    throw base::FileError(fmt::format("{}:{}", file.string(), number), fault);
}

std::vector<Line> read_lines(const std::filesystem::path& file) {
    std::vector<Line> lines;
    std::istringstream stream(base::read_file(file));
    std::string text;
    // Skipped lines count too, so messages name the right line and a gap between two lines shows
    // in their numbers.
    for (int number = 1; std::getline(stream, text); ++number) {
        // With "\r" among the separators, a file with Windows line ends leaves no stray character
        // in the last word.
        auto words = split(text, " \t\r");
        if (words.empty() || text.front() == '#') continue;
        lines.push_back({file, number, text[0] == ' ' || text[0] == '\t', std::move(words)});
    }
    return lines;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        // In the last piece `end` may be npos. Then `substr` takes all that is left, and the next
        // search finds nothing and ends the loop.
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

int parse_number(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character that does not fit, so without the test of `end`
    // the text "12x" would pass as 12.
    if (error != std::errc{} || end != text.data() + text.size() || number < -largest_number ||
        number > largest_number) {
        throw Fault(fmt::format("\"{0}\" is not a number from -{1} to {1}", text, largest_number));
    }
    return number;
}

std::vector<int> parse_list(std::string_view text) {
    std::vector<int> list;
    for (const std::string& entry : split(text, ",")) {
        const auto star = entry.find('*');
        const int times = star == std::string::npos ? 1 : parse_number(entry.substr(star + 1));
        const std::string range = entry.substr(0, star);
        const auto dots = range.find("..");
        const int first = parse_number(range.substr(0, dots));
        const int last = dots == std::string::npos ? first : parse_number(range.substr(dots + 2));
        // A range may run downward, and the factor repeats each number rather than the whole
        // range: "7..5*2" gives 7, 7, 6, 6, 5, 5.
        const int step = last < first ? -1 : 1;
        for (int number = first; number != last + step; number += step) {
            // A negative factor counts as 0, since `insert` would take it for a huge count. A list
            // that comes to nothing this way is refused below.
            list.insert(list.end(), std::max(times, 0), number);
        }
    }
    if (list.empty()) throw Fault(fmt::format("the list \"{}\" is empty", text));
    return list;
}

}  // namespace paint
