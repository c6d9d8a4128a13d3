// The game's sounds: short tunes, synthesized in whole numbers so that every machine writes the
// same bytes.
#pragma once

#include <string>
#include <vector>

namespace paint {

struct SoundFile {
    std::string name;
    /// A WAV file.
    std::string bytes;
};

std::vector<SoundFile> synthesize_sounds();

}  // namespace paint
