/*
 * Looks sound numbers up in the assets and passes their files to the speaker, once or looping; an
 * unknown number gives null and reaches no speaker.
 */
#include "platform/sounds.h"

namespace platform {

const Sound* Sounds::find(SoundId id) const {
    const auto found = assets_.sounds.find(id);
    return found == assets_.sounds.end() ? nullptr : &found->second;
}

void Sounds::play(SoundId id) {
    if (const Sound* sound = find(id)) speaker_.play(sound->file, false);
}

void Sounds::loop(SoundId id) {
    if (const Sound* sound = find(id)) speaker_.play(sound->file, true);
}

void Sounds::stop(SoundId id) {
    if (const Sound* sound = find(id)) speaker_.stop(sound->file);
}

}  // namespace platform
