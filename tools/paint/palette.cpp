/*
 * Reads the palette's letters and colours into a map and looks them up. A mistake in the palette
 * file gets its file and line from `blame`, while a failed lookup throws a bare `Fault`, which the
 * caller must place, as only it knows where the letter was used.
 */
#include "paint/palette.h"

#include <fmt/format.h>

#include "paint/lines.h"

namespace paint {
namespace {

Pixel parse_colour(const std::string& digits) {
    if ((digits.size() != 6 && digits.size() != 8) ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw Fault(fmt::format("\"{}\" is neither RRGGBB nor RRGGBBAA", digits));
    }
    // The padding makes six digits opaque: "102030" becomes "102030ff" and gives 16, 32, 48 and
    // 255. With eight digits it is never read.
    const auto channel = [padded = digits + "ff"](int index) {
        return static_cast<std::uint8_t>(std::stoi(padded.substr(index * 2, 2), nullptr, 16));
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

Palette::Palette(const std::filesystem::path& file) {
    for (const Line& line : read_lines(file)) {
        line.blame([&] {
            const auto& words = line.words;
            if (words.size() < 2 || words[0].size() != 1) {
                throw Fault("expected a letter and its colour");
            }
            // `emplace` keeps the first entry. The map already holds ".", so a file cannot give
            // that letter a colour either.
            if (!colours_.emplace(words[0][0], parse_colour(words[1])).second) {
                throw Fault(fmt::format("the letter {} is taken", words[0]));
            }
        });
    }
}

Pixel Palette::operator[](char letter) const {
    const auto found = colours_.find(letter);
    if (found == colours_.end()) throw Fault(fmt::format("the palette has no letter {}", letter));
    return found->second;
}

}  // namespace paint
