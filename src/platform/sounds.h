#pragma once

#include "platform/assets.h"
#include "platform/devices.h"

namespace platform {

/// Sounds by number. One that names nothing is ignored.
class Sounds {
public:
    Sounds(const Assets& assets, Speaker& speaker) : assets_(assets), speaker_(speaker) {}

    const Sound* find(SoundId id) const;

    void play(SoundId id);
    void loop(SoundId id);
    void stop(SoundId id);
    void stop_all() { speaker_.stop_all(); }

private:
    const Assets& assets_;
    Speaker& speaker_;
};

}  // namespace platform
