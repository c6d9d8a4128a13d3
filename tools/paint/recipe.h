// An art file is a list of recipes. A recipe names a picture and says, in grids of palette letters
// and in steps, how it is made (docs/art.md).
#pragma once

#include <string>
#include <vector>

#include "paint/lines.h"
#include "paint/palette.h"

namespace paint {

struct Recipe {
    /// A part only goes into other pictures; the others become files.
    enum class Kind { part, sprite, sheet };

    /// A step, or the frames of a grid and its first line.
    struct Entry {
        Line line;
        Frames grid;
    };

    Kind kind = Kind::part;
    std::string name;
    Line heading;
    std::vector<Entry> entries;
    /// Steps for the picture's own file only: other pictures get it without them.
    std::vector<Line> finish;
};

/// Throws `base::FileError`.
std::vector<Recipe> read_recipes(const std::filesystem::path& file, const Palette& palette);

}  // namespace paint
