// The studio holds the palette and the recipes of an art folder. It makes each picture when that is
// first asked for, so recipes may use one another in any order and across files.
#pragma once

#include <map>
#include <set>

#include "paint/recipe.h"

namespace paint {

/// Faults in the art are thrown as `base::FileError`, with file and line.
class Studio {
public:
    /// Reads the file "palette" and every .art file below the folder.
    explicit Studio(const std::filesystem::path& folder);

    const Palette& palette() const { return palette_; }
    /// By file name, then as they stand in their file.
    const std::vector<Recipe>& recipes() const { return recipes_; }

    /// Before its finishing steps. Throws `Fault` when there is no such picture.
    const Frames& picture(const std::string& name);
    Frames finished(const Recipe& recipe);

private:
    Frames follow(const Recipe& recipe);

    Palette palette_;
    std::vector<Recipe> recipes_;
    std::map<std::string, Frames> pictures_;
    std::set<std::string> begun_;
};

}  // namespace paint
