// The own player: who the service says it is, and the variables and movement that the others see.
// Only changes are sent, and a move that the others can predict is left out.
#pragma once

#include "client/core.h"
#include "client/variables.h"
#include "wire/movement.h"

namespace client {

class Self : base::Pinned {
public:
    explicit Self(Core& core);

    /// Numbers for "x", "y", "speed" and "direction" are the own movement, not variables.
    void orx_self_set(std::string_view name, ValueView value);
    void orx_self_set_precision(std::string_view name, double precision);
    /// How many frames in a row a predictable move may be left out.
    void orx_optimize_set_max_skip(int count) { max_skip_ = count; }

    PlayerId orx_self_playerid() const { return player_id_; }
    const std::string& orx_self_name() const { return name_; }
    int orx_self_admin_rights() const { return self_admininfo_; }
    bool orx_self_isguest() const { return player_isguest_; }
    bool orx_self_ismaster() const { return player_id_ == master_player_; }
    /// -1 until it is announced.
    PlayerId orx_master_player() const { return master_player_; }

    MaybeValue variable(std::string_view name) const { return self_.find(name); }
    void set_motion(const wire::Motion& motion);
    /// Every login, sent or not, starts as no guest's; only the service makes one.
    void forget_guest() { player_isguest_ = false; }
    void start_login(std::string_view name);

    void send_variables();
    void send_movement();

private:
    struct Movement {
        wire::Motion sent;
        wire::MotionChanges self_position_changed = wire::MotionChanges::all();
        int current_skip = 0;
        double frames_since_sent = 0;
    };

    bool is_predictable() const;

    Core& core_;
    PlayerId player_id_ = 0;
    std::string name_;
    int self_admininfo_ = 0;
    bool player_isguest_ = false;
    PlayerId master_player_ = -1;
    Variables self_;
    wire::Motion motion_;
    Movement movement_;
    int max_skip_ = 3;
};

}  // namespace client
