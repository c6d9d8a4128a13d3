// The steps of a recipe. Some add frames to the picture in the making; the others change all the
// frames that it has so far.
#pragma once

#include <span>
#include <string>

#include "paint/studio.h"

namespace paint {

/// `words` are the step's name and its arguments. Throws `Fault`.
void take_step(Studio& studio, std::span<const std::string> words, Frames& frames);

/// Throws `Fault` unless all frames have one size.
void append(Frames& frames, const Frames& more);

}  // namespace paint
