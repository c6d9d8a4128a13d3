/*
 * Moves what is shown of remote things toward the positions that arrive for them.
 * Xandor_updatecoords starts a new leg of a track at each arrival, and Xandor_updateposition then
 * applies the rule that the mode picks from a table and counts the pass. The next arrival judges
 * from that count, the old target and the shown place how far the track has fallen behind. Remote
 * lets scripts read and write the shown motion by name, beside ordinary variables.
 */
#include "client/smoothing.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"

namespace client {
namespace {

using base::direction_to;
using base::distance;
using base::from_polar;
using base::Vec2;

/// A longer way is not smoothed but jumped.
constexpr double max_glide = 100;
// Speeds up to this, in either direction, count as standing still.
constexpr double standstill = 0.1;

constexpr std::array<double, 5> updates_per_second = {30, 15, 20, 5, 1};

// t is not clamped: above 1 the result lies beyond `to`, which some rules use to run on when an
// arrival is late.
Vec2 lerp(Vec2 from, Vec2 to, double t) {
    return from * (1 - t) + to * t;
}

void move_to(wire::Motion& motion, Vec2 position) {
    motion.x = position.x;
    motion.y = position.y;
}

/// What the rules of the modes work with.
struct Pass {
    // A reference to the live track, while the two positions below are copies; a Pass is good for
    // one pass only.
    const Track& track;
    Vec2 shown;
    Vec2 target;
    double now = 0;
    double interval = 0;

    /// 0 at the latest arrival and 1 when the next is due; `otherwise` before the first.
    double progress(double otherwise) const {
        // Not capped at 1: with arrivals 200 ms apart, 50 ms after the latest gives 0.25 and 300
        // ms gives 1.5. The window is empty until the first arrival, hence the fallback.
        const double window = track.tickend - track.tickstart;
        return window > 0 ? (now - track.tickstart) / window : otherwise;
    }
    Vec2 on_line(double t) const { return lerp(track.start, target, t); }
    Vec2 ahead(double length) const { return from_polar(length, track.target.direction); }
};

Vec2 linear(const Pass& pass) {
    // The fallback of 2 is capped to 1, so a track without arrivals sits on its target.
    return pass.on_line(std::min(1.0, pass.progress(2)));
}

Vec2 ease_when_near(const Pass& pass) {
    const double gap = distance(pass.shown, pass.target);
    // Between 2 and 64 pixels each pass closes 35% of the gap, so 10 pixels become 6.5; a smaller
    // or larger gap is closed at once.
    return gap > 2 && gap < 64 ? lerp(pass.shown, pass.target, 0.35) : pass.target;
}

Vec2 snap(const Pass& pass) {
    return pass.target;
}

// The base slides from the leg's start to the shown place as t grows, then goes 35% of the way to
// the target. With start 0, shown 10, target 20 and t = 0.5, the base is 5 and the result 10.25.
Vec2 ease_from_start(const Pass& pass) {
    const double t = std::min(1.0, pass.progress(1));
    return lerp(lerp(pass.track.start, pass.shown, t), pass.target, 0.35);
}

Vec2 stay(const Pass& pass) {
    return pass.shown;
}

Vec2 adaptive(const Pass& pass) {
    const double t = pass.progress(1);
    // Holds still for half an interval when the next arrival is overdue. After that t is above
    // 1.5, and on_line(t) leads past the target.
    if (t > 1 && t < 1.5) return pass.shown;
    if (pass.track.sharpTurn) return lerp(pass.shown, pass.on_line(t), 0.65);
    if (pass.track.smoothSpeed > 0.15) return lerp(pass.shown, pass.target, 0.35);
    return lerp(pass.shown, pass.on_line(t), 0.5);
}

Vec2 overshoot(const Pass& pass) {
    const double t = pass.progress(2);
    // One interval's travel past the target: 0.1 pixels a millisecond over 200 ms is 20 pixels. It
    // is the aim once the next arrival is overdue.
    const Vec2 beyond = pass.target + pass.ahead(pass.track.smoothSpeed * pass.interval);
    return lerp(pass.shown, t <= 1 ? pass.on_line(t) : beyond, 0.8);
}

Vec2 curve(const Pass& pass) {
    const double t = pass.progress(2);
    const Vec2 straight_on =
        pass.track.start + pass.ahead(pass.track.smoothSpeed * t * pass.interval);
    const Vec2 bent = lerp(pass.shown, lerp(straight_on, pass.target, 0.3 * t), 0.65);
    return lerp(pass.shown, t < 1.1 ? bent : pass.target, 0.6);
}

Vec2 soft_linear(const Pass& pass) {
    return lerp(pass.shown, pass.on_line(std::min(1.0, pass.progress(1))), 0.5);
}

Vec2 predict(const Pass& pass) {
    const Track& track = pass.track;
    const bool moving = std::abs(track.target.speed) > standstill;
    // Speed is in pixels a frame and delay in frames: speed 4, no correction and 3 frames aim 12
    // pixels past the target.
    const double travelled = (track.target.speed + track.speedCorrection) * track.delay;
    return lerp(pass.shown, pass.target + pass.ahead(moving ? travelled : 0), 0.4);
}

Vec2 steer(const Pass& pass) {
    const Track& track = pass.track;
    double course = direction_to(track.start, pass.target);
    // A standing target, or one not heard of for over 15 frames, is approached at the last real
    // speed, and taken exactly once it is within one step.
    if (std::abs(track.target.speed) <= standstill || track.delay > 15) {
        const bool on_its_way =
            distance(pass.shown, pass.target) > track.last_speed && track.last_speed >= 0.01;
        return on_its_way ? pass.shown + from_polar(track.last_speed, course) : pass.target;
    }
    // Over so short a way the line between the points says little about the course, so the
    // received heading is used.
    if (distance(track.start, pass.target) < 10) course = track.target.direction;
    double speed_up = track.speedUp;
    // remainder folds the difference into -180 to 180, so courses of 350 and 10 differ by 20, not
    // 340.
    if (std::abs(std::remainder(course - direction_to(pass.shown, pass.target), 360)) > 30) {
        speed_up *= 0.9;
        course = track.target.direction;
    }
    // The 1% pull toward the target keeps small errors of the course from adding up.
    return lerp(pass.shown + from_polar(track.target.speed + speed_up, course), pass.target, 0.01);
}

// The index is the mode number that games pass to orx_optimize_set_spc, so the order must stay.
constexpr std::array modes = {linear,      ease_when_near, snap,      ease_from_start,
                              stay,        adaptive,       overshoot, curve,
                              soft_linear, predict,        steer};

/// Whether the track has no such part of its shown motion to be read.
bool lacks(const Track& track, base::Member<wire::Motion, double> part) {
    return (part == &wire::Motion::speed && !track.has_speed) ||
           (part == &wire::Motion::direction && !track.has_direction);
}

void show_speed_and_direction(Track& track) {
    track.has_speed = track.has_direction = true;
}

/// What a track that has fallen behind its new target adds to its speed.
double speed_up_for(const Track& track, const wire::Motion& target) {
    // Compares the way left to the new target with the way between the two targets. With 15 left,
    // a stride of 10 and speed 4, progress is -0.5 and the result 2; with less left than the
    // stride it is 0.
    const double behind = distance(position_of(track.shown), position_of(target));
    const double stride = distance(position_of(track.target), position_of(target));
    const double progress = std::abs(behind - stride) > 1 && stride > 1 ? 1 - behind / stride : 1;
    if (progress > 0) return 0;
    // Catching up would take more than 30 frames at the target's speed, or the target stands.
    const bool hopeless = std::abs(target.speed) <= standstill || behind / target.speed > 30;
    return hopeless ? track.speedCorrection : target.speed * -progress;
}

}  // namespace

Track Track::settled(const wire::Motion& motion) {
    return {.target = motion,
            .shown = {motion.x, motion.y},
            .start = position_of(motion),
            .last_speed = motion.speed};
}

base::Member<wire::Motion, double> motion_part(std::string_view name) {
    if (name == "x") return &wire::Motion::x;
    if (name == "y") return &wire::Motion::y;
    if (name == "speed") return &wire::Motion::speed;
    if (name == "direction") return &wire::Motion::direction;
    return nullptr;
}

MaybeValue Remote::find(std::string_view name) const {
    // A speed or direction not yet given falls through to the variables.
    if (const auto part = motion_part(name); part && !lacks(track, part)) return track.shown.*part;
    return variables.find(name);
}

void Remote::keep(std::string_view name, base::ValueView value) {
    if (const auto part = motion_part(name)) {
        // Within what a position message could say, or the smoothing might never recover.
        constexpr double limit = std::numeric_limits<std::int32_t>::max();
        track.shown.*part = std::clamp(base::finite_or(value.real(), 0), -limit, limit);
        // Once set, the flag stays set; writing x or y changes neither flag.
        track.has_speed |= part == &wire::Motion::speed;
        track.has_direction |= part == &wire::Motion::direction;
    } else {
        variables.keep(name, value);
    }
}

void Smoothing::orx_optimize_set_sendspeed(int preset) {
    if (preset >= 0 && preset < std::ssize(updates_per_second)) {
        // Gives the interval in milliseconds: preset 3 makes 1000 / 5 = 200. An unknown preset
        // keeps the old one.
        timer_threshold_ = 1000 / updates_per_second[preset];
    }
}

void Smoothing::Xandor_updatecoords(Track& track, const wire::Motion& target) const {
    const Vec2 goal = position_of(target);
    track.start = position_of(track.shown);
    // Needs the old target and the passes counted since it came, so it must run before both are
    // replaced below. With no pass in between there is nothing to judge.
    track.speedUp = track.delay > 0 ? speed_up_for(track, target) : 0;
    if (distance(track.start, goal) > max_glide) {
        track.shown = target;
        show_speed_and_direction(track);
    }
    // A speed-up of twice the speed or more is dropped and the leg starts at its goal. A target of
    // speed 0 also ends here, as 0 >= 0.
    if (track.delay > 0 && std::abs(track.speedUp) >= 2 * std::abs(target.speed)) {
        track.speedUp = 0;
        track.start = goal;
    }
    // A stop keeps the earlier speed, with which steer walks the rest of the way.
    if (std::abs(target.speed) > 0.01) track.last_speed = target.speed;
    track.tickstart = now();
    track.tickend = track.tickstart + timer_threshold_;
    track.delay = 0;
    track.smoothSpeed = distance(track.start, goal) / timer_threshold_;
    // Compares with the old target, so it must come before the assignment below.
    track.sharpTurn = std::abs(track.target.direction - target.direction) > 90;
    track.target = target;
}

void Smoothing::Xandor_updateposition(Track& track) const {
    // Any other mode number leaves the position alone, but the pass is still counted.
    if (spc_ >= 0 && spc_ < std::ssize(modes)) {
        const Pass pass{track, position_of(track.shown), position_of(track.target), now(),
                        timer_threshold_};
        move_to(track.shown, modes[spc_](pass));
    }
    // Counted after the rule has run, so the first pass after an arrival sees 0.
    ++track.delay;
    track.shown.speed = 0;
    track.shown.direction = track.target.direction;
    show_speed_and_direction(track);
}

}  // namespace client
