/*
 * Keeps a record for each player that the service reports as present and answers the game's
 * questions from these records. A login message adds a record and a logout message removes it,
 * each also queuing an action for the game; messages in between update variables, rights and
 * motion. Motion messages feed a track, and `smooth` advances the shown position along it, so it
 * has to be called regularly. When this client logs out, the records are forgotten.
 */
#include "client/players.h"

#include <utility>

#include "wire/movement.h"

namespace client {

using wire::PlayerRef;

Players::Players(Core& core, const Smoothing& smoothing) : core_(core), smoothing_(smoothing) {
    Connection& connection = core.connection;
    connection.on(wire::MSG_PLAYER_PRESENCE,
                  [this](wire::Presence kind, PlayerRef player, wire::Reader& message) {
                      on_presence(kind, player.id, message);
                  });
    connection.on(wire::MSG_PLAYER_VAR,
                  [this](PlayerRef player, Received<wire::CACHE_PLAYER_VAR> variable) {
                      on_variable(player.id, variable);
                  });
    connection.on(wire::MSG_PLAYER_POS_FULL, [this](PlayerRef player, wire::Motion target) {
        PlayerRecord* record = player_.find(player.id);
        // A position for an unknown player is ignored without a report, unlike the other messages
        // about one.
        if (record) smoothing_.Xandor_updatecoords(record->track, target);
    });
    connection.on(wire::MSG_OTHER_ADMIN, [this](PlayerRef player, std::uint8_t rights) {
        if (PlayerRecord* record = player_.find(player.id)) {
            record->admininfo = rights;
        } else {
            core_.diagnostics.anomaly("Server is sending corrupt admin info");
        }
    });
    // Relies on the movement ids following each other without a gap: the first id that is not a
    // movement ends the loop. Each handler captures its own copy of the code, which later tells
    // `read_movement` how the message is laid out.
    for (auto code = wire::MSG_PLAYER_4D; wire::is_movement(code);
         code = static_cast<wire::MessageId>(code + 1)) {
        connection.on(code, [this, code](PlayerRef player, wire::Reader& message) {
            on_movement(code, player.id, message);
        });
    }
    core.logged_out.listen([this] { forget(); });
}

PlayerId Players::orx_other_find(int n) const {
    return field_or(player_.at(n), &PlayerRecord::id, 0);
}

// Case does not matter, and the first match in the order of the records wins. No match gives -1,
// whereas `orx_other_find` gives 0 for an index without a player.
PlayerId Players::orx_other_find_by_name(std::string_view name) const {
    for (const PlayerRecord* record : player_.in_order()) {
        if (base::equal_ignoring_case(orx_other_get_string(record->id, "name"), name)) {
            return record->id;
        }
    }
    return -1;
}

bool Players::orx_other_exists(PlayerId id, std::string_view name) const {
    return find(id, name).has_value();
}

ValueView Players::orx_other_get(PlayerId id, std::string_view name) const {
    core_.diagnostics.Xandor_verify();
    return find(id, name).value_or(0);
}

double Players::orx_other_get_real(PlayerId id, std::string_view name) const {
    return find(id, name).value_or(0).real();
}

std::string_view Players::orx_other_get_string(PlayerId id, std::string_view name) const {
    return find(id, name).value_or(0).text();
}

// An unknown player or variable reads as the number 0 and so counts as real; `orx_other_exists`
// tells the two cases apart.
bool Players::orx_other_isreal(PlayerId id, std::string_view name) const {
    return find(id, name).value_or(0).is_real();
}

int Players::orx_other_admin_rights(PlayerId id) const {
    return field_or(player_.find(id), &PlayerRecord::admininfo, 0);
}

// Asking resets the flag, so a second call gives false until another image_index arrives. Several
// arrivals between two calls are reported as one change.
bool Players::Xandor_other_index_changed(PlayerId id) {
    PlayerRecord* record = player_.find(id);
    return record && std::exchange(record->image_index_changed, false);
}

void Players::smooth() {
    for (PlayerRecord* record : player_.in_order()) {
        smoothing_.Xandor_updateposition(record->track);
    }
}

MaybeValue Players::find(PlayerId id, std::string_view name) const {
    const PlayerRecord* record = player_.find(id);
    return record ? record->find(name) : std::nullopt;
}

void Players::on_presence(wire::Presence kind, PlayerId id, wire::Reader& message) {
    using enum wire::Presence;
    if (kind == login || kind == silent_login) {
        const std::string_view name = message.Xandor_readstring();
        // A name that could not be read in full creates neither a record nor an action.
        if (!message.ok()) return;
        PlayerRecord record;
        record.id = id;
        record.keep("name", name);
        // The action is queued only if the player was not there yet, so a repeated login reaches
        // the game once. It takes the name from the message, as the record has been moved away by
        // then.
        if (player_.add(id, std::move(record))) {
            core_.actions.XAction1(kind == login ? ACTION_PLAYER_LOGIN : ACTION_PLAYER_LOGIN_SILENT,
                                   id, name);
        } else {
            core_.diagnostics.anomaly(
                "The server is sending corrupt data: The player that was supposed to login, is "
                "already logged in.");
        }
    } else if (kind == logout || kind == silent_logout) {
        if (!player_.remove(id)) {
            core_.diagnostics.anomaly(
                "Player possibly logged out without calling orx_logout, and is now stuck in the "
                "server.");
        }
        // Queued even if no record was found. The record is removed first, so a handler cannot
        // count on reading the player's variables; the action carries just the id.
        core_.actions.XAction(kind == logout ? ACTION_PLAYER_LOGOUT : ACTION_PLAYER_LOGOUT_SILENT,
                              id);
    }
}

// Reports the missing player, with the topic to show which kind of message it was, and leaves it
// to the caller to stop on null.
PlayerRecord* Players::find_subject(PlayerId id, std::string_view topic) const {
    PlayerRecord* record = player_.find(id);
    if (!record) {
        core_.diagnostics.anomaly("Server is sending corrupt player info (", topic,
                                  "): Player does not exist (id = ", id, ")");
    }
    return record;
}

void Players::on_variable(PlayerId id, const wire::Variable& variable) {
    PlayerRecord* record = find_subject(id, "variables");
    if (!record) return;
    record->keep(variable.name, variable.value);
    // Raised by each arrival, even if the value is the same as before.
    if (variable.name == "image_index") record->image_index_changed = true;
    core_.diagnostics.trace("Player ", id, ": ", variable.name, " = ", variable.value);
}

void Players::on_movement(wire::MessageId code, PlayerId id, wire::Reader& message) {
    PlayerRecord* record = find_subject(id, "4D");
    if (!record) return;
    Track& track = record->track;
    // The last target is passed in as the base for the new one, so it must not be changed before
    // this call.
    const wire::Motion target = wire::read_movement(message, code, track.target);
    // A message cut short leaves the track as it was.
    if (!message.ok()) return;
    const double behind = base::distance(position_of(track.shown), position_of(target));
    // Spreads the gap between the shown position and the new target over the delay: 30 behind with
    // a delay of 6 gives 5. A delay of 0 gives no correction, which avoids the division. Both
    // inputs are read before `Xandor_updatecoords` is handed the track.
    track.speedCorrection = track.delay == 0 ? 0 : behind / track.delay;
    smoothing_.Xandor_updatecoords(track, target);
}

}  // namespace client
