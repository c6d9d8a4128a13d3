#pragma once

#include <filesystem>
#include <map>

#include "paint/picture.h"

namespace paint {

/// The colour of each letter that a grid may use; "." is transparent.
class Palette {
public:
    /// Throws `base::FileError`.
    explicit Palette(const std::filesystem::path& file);

    /// Throws `Fault` for a letter that has no colour.
    Pixel operator[](char letter) const;

private:
    std::map<char, Pixel> colours_{{'.', Pixel{}}};
};

}  // namespace paint
