// The other players who are online, each with the variables and the position last heard of. An
// unknown player or variable reads as the number 0; texts are good until the client's next step.
#pragma once

#include "client/core.h"
#include "client/roster.h"
#include "client/smoothing.h"

namespace client {

struct PlayerRecord : Remote {
    PlayerId id = 0;
    int admininfo = 0;
    bool image_index_changed = false;
};

class Players : base::Pinned {
public:
    Players(Core& core, const Smoothing& smoothing);

    int orx_other_count() const { return player_.size(); }
    /// In the order of their announcement; 0 beyond the last.
    PlayerId orx_other_find(int n) const;
    /// Ignores case; -1 when there is none.
    PlayerId orx_other_find_by_name(std::string_view name) const;

    bool orx_other_exists(PlayerId id, std::string_view name) const;
    ValueView orx_other_get(PlayerId id, std::string_view name) const;
    double orx_other_get_real(PlayerId id, std::string_view name) const;
    std::string_view orx_other_get_string(PlayerId id, std::string_view name) const;
    bool orx_other_isreal(PlayerId id, std::string_view name) const;
    int orx_other_admin_rights(PlayerId id) const;
    /// Nothing ever marks a player as changed.
    static bool orx_other_has_changed(PlayerId) { return false; }
    /// Whether an "image_index" has arrived since the last call.
    bool Xandor_other_index_changed(PlayerId id);

    void smooth();
    void forget() { player_.clear(); }

private:
    MaybeValue find(PlayerId id, std::string_view name) const;
    /// The player whom a message is about.
    PlayerRecord* find_subject(PlayerId id, std::string_view topic) const;

    void on_presence(wire::Presence kind, PlayerId id, wire::Reader& message);
    void on_variable(PlayerId id, const wire::Variable& variable);
    void on_movement(wire::MessageId code, PlayerId id, wire::Reader& message);

    Core& core_;
    const Smoothing& smoothing_;
    Roster<PlayerId, PlayerRecord> player_;
};

}  // namespace client
