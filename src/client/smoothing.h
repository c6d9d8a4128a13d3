// Other players and fully synced instances arrive as a stream of positions. A `Track` holds the
// latest of them and the position that is shown, which moves toward it once a frame by the rule of
// the smoothing mode.
#pragma once

#include "base/member.h"
#include "client/variables.h"
#include "platform/devices.h"
#include "platform/pacer.h"
#include "wire/motion.h"

namespace client {

struct Track {
    /// At rest there, with nothing on its way.
    static Track settled(const wire::Motion& motion);

    wire::Motion target;
    /// Its speed is 0 after every pass, so that the runtime does not move a copy by itself.
    wire::Motion shown;
    /// The shown position at the latest arrival.
    base::Vec2 start;
    /// The latest speed that was not a standstill.
    double last_speed = 0;
    /// Frames since the latest arrival.
    double delay = 0;
    /// The latest arrival and the next one expected, in milliseconds.
    double tickstart = 0;
    double tickend = 0;
    /// In pixels a millisecond.
    double smoothSpeed = 0;
    bool sharpTurn = false;
    double speedUp = 0;
    double speedCorrection = 0;
    /// Whether `shown` holds a speed and a direction to be read: a player's does from the start, a
    /// synced instance's once a pass, a jump or a variable has given them.
    bool has_speed = true;
    bool has_direction = true;
};

inline base::Vec2 position_of(const wire::Motion& motion) {
    return {motion.x, motion.y};
}

/// The part of a motion that goes by the name "x", "y", "speed" or "direction"; else null.
base::Member<wire::Motion, double> motion_part(std::string_view name);

/// Something that moves elsewhere. Its shown motion reads like any other of its variables.
struct Remote {
    Track track;
    Variables variables;

    MaybeValue find(std::string_view name) const;
    void keep(std::string_view name, base::ValueView value);
};

class Smoothing : base::Pinned {
public:
    explicit Smoothing(const platform::Clock& clock) : clock_(clock) {}

    /// From 0 to 10. In mode 4, as in any other number, only long jumps are followed.
    void orx_optimize_set_spc(int mode) { spc_ = mode; }
    /// How far apart positions are expected: presets 0 to 4 are 30, 15, 20, 5 and 1 a second. It
    /// does not slow down sending.
    void orx_optimize_set_sendspeed(int preset);

    void Xandor_updatecoords(Track& track, const wire::Motion& target) const;
    void Xandor_updateposition(Track& track) const;

private:
    double now() const { return static_cast<double>(clock_.microseconds()) / 1000; }

    const platform::Clock& clock_;
    int spc_ = 9;
    /// In milliseconds.
    double timer_threshold_ = 1000.0 / platform::frames_per_second;
};

}  // namespace client
