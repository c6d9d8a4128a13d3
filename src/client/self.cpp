#include "client/self.h"

#include "client/smoothing.h"

namespace client {

Self::Self(Core& core) : core_(core) {
    Connection& connection = core.connection;
    connection.on(wire::MSG_PLAYER_ID, [this](std::int64_t id) { player_id_ = id; });
    connection.on(wire::MSG_SELF_NAME, [this](std::string_view name) { name_ = name; });
    connection.on(wire::MSG_SELF_ADMIN, [this](std::uint8_t rights) { self_admininfo_ = rights; });
    connection.on(wire::MSG_GUEST, [this] { player_isguest_ = true; });
    connection.on(wire::MSG_MASTER_PLAYER,
                  [this](wire::PlayerRef player) { master_player_ = player.id; });
    connection.replaced.listen([this] { movement_ = {}; });
    core.logged_out.listen([this] { self_.clear(); });
}

void Self::orx_self_set(std::string_view name, ValueView value) {
    core_.diagnostics.Xandor_verify();
    if (const auto part = motion_part(name); part && value.is_real()) {
        wire::Motion motion = motion_;
        motion.*part = value.real();
        set_motion(motion);
    } else {
        self_.set(name, value);
    }
}

void Self::orx_self_set_precision(std::string_view name, double precision) {
    self_.set_precision(name, precision);
}

void Self::set_motion(const wire::Motion& motion) {
    wire::MotionChanges& changed = movement_.self_position_changed;
    changed.x |= motion.x != motion_.x;
    changed.y |= motion.y != motion_.y;
    changed.speed |= motion.speed != motion_.speed;
    changed.direction |= motion.direction != motion_.direction;
    motion_ = motion;
}

void Self::start_login(std::string_view name) {
    player_isguest_ = false;
    name_ = name;
}

void Self::send_variables() {
    self_.send_changes([this](std::string_view name, ValueView value, double precision) {
        core_.connection.send(wire::MSG_PLAYER_VAR,
                              wire::Record{wire::CACHE_PLAYER_VAR, name, value, precision});
        core_.diagnostics.trace("Sending variable ", name, " = ", value);
    });
}

void Self::send_movement() {
    ++movement_.frames_since_sent;
    if (!movement_.self_position_changed.any()) return;
    if (movement_.current_skip > 0 && motion_.speed != 0 && is_predictable()) {
        --movement_.current_skip;
        return;
    }
    wire::Writer& message = core_.connection.outbox().Xandor_preparesend();
    core_.connection.Xandor_send(
        wire::Xandor_write4d(message, movement_.self_position_changed, motion_));
    movement_ = {.sent = motion_, .self_position_changed = {}, .current_skip = max_skip_};
}

bool Self::is_predictable() const {
    const wire::Motion& sent = movement_.sent;
    const base::Vec2 predicted =
        position_of(sent) +
        base::from_polar(sent.speed * movement_.frames_since_sent, sent.direction);
    return std::round(predicted.x) == std::round(motion_.x) &&
           std::round(predicted.y) == std::round(motion_.y);
}

}  // namespace client
