/*
 * Reads an art file in one pass from top to bottom. `read_recipes` takes lines off the front,
 * either one alone or a whole grid, and decides what they are: a heading opens a recipe, a
 * "finish" line sets the closing steps for later headings, and everything else joins the latest
 * recipe. The words of a step are kept as they are, while the letters of a grid become pixels at
 * once. Mistakes in either headings or grids are thrown with their line.
 */
#include "paint/recipe.h"

#include <optional>
#include <span>

#include <fmt/format.h>

namespace paint {
namespace {

std::optional<Recipe::Kind> kind_named(const std::string& word) {
    if (word == "part") return Recipe::Kind::part;
    if (word == "sprite") return Recipe::Kind::sprite;
    if (word == "sheet") return Recipe::Kind::sheet;
    return std::nullopt;
}

/// The steps that follow the word "finish", with a semicolon between them.
std::vector<Line> finishing_steps(const Line& line) {
    std::vector<Line> steps;
    // The words are joined again because a semicolon may stand alone or cling to a word: "finish a
    // b; c" gives the steps "a b" and "c". A bare "finish" gives none, and so clears the earlier
    // ones.
    const std::string text =
        fmt::format("{}", fmt::join(line.words.begin() + 1, line.words.end(), " "));
    for (const std::string& step : split(text, ";")) {
        auto words = split(step, " ");
        if (!words.empty()) steps.push_back({line.file, line.number, false, std::move(words)});
    }
    return steps;
}

/// How many of the lines form a grid: indented ones, with no gap between them.
std::size_t grid_height(std::span<const Line> lines) {
    std::size_t height = 0;
    while (height < lines.size() && lines[height].indented &&
           lines[height].number == lines[0].number + static_cast<int>(height)) {
        ++height;
    }
    return height;
}

void read_row(Frames& frames, int y, const Line& row, const Palette& palette) {
    // Each word is this row of one frame, so the frames of a grid stand side by side.
    if (row.words.size() != frames.size()) {
        throw Fault(fmt::format("{} frames in a grid of {}", row.words.size(), frames.size()));
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string& letters = row.words[i];
        const int width = frames[i].size.width;
        if (std::ssize(letters) != width) {
            throw Fault(fmt::format("a row of {} in a grid {} wide", letters.size(), width));
        }
        for (int x = 0; x < width; ++x) frames[i].at(x, y) = palette[letters[x]];
    }
}

Frames read_grid(std::span<const Line> rows, const Palette& palette) {
    // The first row sets the number of frames and the width of them all, and `read_row` holds
    // every row to it. There must be at least one row.
    const Size size{static_cast<int>(rows[0].words[0].size()), static_cast<int>(rows.size())};
    Frames frames(rows[0].words.size(), Image(size));
    for (int y = 0; y < size.height; ++y) {
        rows[y].blame([&] { read_row(frames, y, rows[y], palette); });
    }
    return frames;
}

}  // namespace

std::vector<Recipe> read_recipes(const std::filesystem::path& file, const Palette& palette) {
    const std::vector<Line> lines = read_lines(file);
    std::vector<Recipe> recipes;
    std::vector<Line> finish;
    for (std::span rest(lines); !rest.empty();) {
        const Line& line = rest.front();
        const std::size_t rows = grid_height(rest);
        // An indented line is a grid even if it starts with one of the keywords, so `rows` is
        // tested too.
        if (const auto kind = kind_named(line.words[0]); kind && rows == 0) {
            if (line.words.size() != 2) line.fail("expected one name");
            // The recipe copies the finishing steps in force at its heading, so a later "finish"
            // line leaves it unchanged.
            recipes.push_back({*kind, line.words[1], line, {}, finish});
        } else if (line.words[0] == "finish" && rows == 0) {
            finish = finishing_steps(line);
        } else if (recipes.empty()) {
            line.fail("expected part, sprite, sheet or finish");
        } else {
            recipes.back().entries.push_back(
                {line, rows > 0 ? read_grid(rest.first(rows), palette) : Frames{}});
        }
        // A line outside a grid has 0 rows but still has to be taken off, or the loop would never
        // end.
        rest = rest.subspan(std::max<std::size_t>(rows, 1));
    }
    return recipes;
}

}  // namespace paint
