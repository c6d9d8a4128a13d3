// The creating client's side of a sync.

#include <utility>

#include "client/instance_sync.h"
#include "client/properties.h"

namespace client {
namespace {

// Each kind includes the bits of the one before (1, 3, 7), so the widest is tested first; in the
// opposite order every kind would pass as one-time. Kind 11 is 3 + 8: its low bits fail the test
// for 7 and pass the one for 3, giving an extended sync with alternate ids. Kind 2 lacks bit 1 and
// gives nothing.
std::optional<wire::SyncType> sync_type(int kind) {
    const auto has = [kind](int bits) { return (kind & bits) == bits; };
    if (!has(is_onetime)) return std::nullopt;
    using enum wire::SyncKind;
    return wire::SyncType{has(is_full)       ? full
                          : has(is_extended) ? extended
                                             : once,
                          has(sync_alt_flag)};
}

}  // namespace

// Collects for the next sync only; nothing is sent here. The size is tested before the push, so
// the list never holds more than `max_sync_variables` entries, and a refused variable leaves the
// earlier ones in place.
void InstanceSync::orx_instance_sync_var_add(ValueView name, ValueView value, double precision) {
    const Diagnostics& diagnostics = core_.diagnostics;
    if (diagnostics.expect(name.is_text(),
                           "orx_instance_sync_var_add: Expected argument 1 to be a string. Please "
                           "note variable names should be written with quotes.") &&
        diagnostics.expect(variable_map_.size() < wire::max_sync_variables,
                           "You cannot sync more than 13 variables!")) {
        variable_map_.push_back({std::string(name.text()), base::Value(value), precision});
    }
}

void InstanceSync::orx_instance_sync(const platform::Instance& instance, ValueView kind,
                                     Names properties) {
    // Going by number makes the other overload look the instance up in the stage, which yields the
    // non-const instance that `label` and `notify` need.
    orx_instance_sync(static_cast<std::uint64_t>(instance.id()), kind, properties);
}

void InstanceSync::orx_instance_sync(ValueView instance, ValueView kind, Names properties) {
    const Diagnostics& diagnostics = core_.diagnostics;
    diagnostics.Xandor_verify();
    const platform::RoomId room = core_.current_room();
    if (!diagnostics.expect(
            instance.is_real(),
            "orx_instance_sync: Got a string as instance (argument 0), but it should be a real.") ||
        !diagnostics.expect(
            kind.is_real(),
            "orx_instance_sync: Expected the second argument to be a real, but got a string.")) {
        return;
    }
    platform::Instance* original = core_.runtime.stage.find(
        platform::InstanceId{base::truncate<std::uint64_t>(instance.real())});
    // The pending variables belong to this sync, so they are dropped with it; otherwise they would
    // travel with the next instance that is synced.
    if (!original || !can_sync_) {
        variable_map_.clear();
        return;
    }
    // The properties join the same list behind the variables added by hand and count towards the
    // same limit. A name that the instance does not have is skipped.
    for (const std::string_view name : properties) {
        if (const auto value = Xandor_variable_local_get(*original, name)) {
            orx_instance_sync_var_add(name, *value);
        }
    }
    const std::optional<wire::SyncType> type = sync_type(base::truncate(kind.real()));
    if (!diagnostics.expect(type.has_value(),
                            "orx_instance_sync: Invalid second argument. The argument should be "
                            "is_onetime, is_extended, or is_full")) {
        return;
    }
    // `share` reads `variable_map_` both for the message and for the record, so it has to run
    // before the list is emptied below. It may return none, in which case `label` sets the owner
    // alone.
    label(*original, self_.orx_self_playerid(), share(*original, *type, room));
    VariableMap variables;
    // The list is emptied before the notice runs, so variables that the game adds during that
    // event belong to the next sync. Of two entries with the same name the first stays in this
    // map, so one added by hand wins over a property.
    for (PendingVariable& variable : std::exchange(variable_map_, {})) {
        variables.try_emplace(std::move(variable.name), std::move(variable.value));
    }
    notify(*original, variables);
}

SyncId InstanceSync::share(const platform::Instance& instance, wire::SyncType type,
                           platform::RoomId room) {
    // A one-time copy takes no number and gets no record, so there is nothing to undo if sending
    // fails.
    if (type.kind == wire::SyncKind::once) {
        Xandor_instance_sendsync(instance, type, SyncId::none, room);
        return SyncId::none;
    }
    const SyncId id = Xandor_gainSyncID();
    // The record is made only after the message has gone out. If sending fails, no record holds
    // the number and it remains free.
    if (id == SyncId::none || !Xandor_instance_sendsync(instance, type, id, room)) {
        return SyncId::none;
    }
    instance_.add(id, Xandor_new_instance(id, type.kind, self_.orx_self_playerid(),
                                          motion_of(instance), room));
    SyncedInstance& record = *instance_.find(id);
    Xandor_linksync(record, instance);
    // Only a full record takes over the variables and their precisions; an extended one starts
    // with just its room.
    if (record.full_sync) {
        for (const PendingVariable& variable : variable_map_) {
            record.variables.set_precision(variable.name, variable.precision);
            record.variables.announce(variable.name, variable.value);
            record.variable_names.push_back(variable.name);
        }
        if (const MaybeValue own_room = self_.variable("room")) {
            // Looks the record up by id, so it must already be in `instance_`.
            orx_instance_set(id, "room", *own_room);
        }
    }
    return id;
}

// Searches in a ring from the number after the last one tried, so a number just given up is not
// reused until the search comes round to it. The position advances before it is used: from 0 the
// first candidate is start + 1, and start + 0 comes last. One full round without a free number
// ends the search.
SyncId InstanceSync::Xandor_gainSyncID() {
    for (int tries = 0; tries < wire::sync_range_size; ++tries) {
        sync_pos_ = (sync_pos_ + 1) % wire::sync_range_size;
        const int number = sync_pos_start_ + sync_pos_;
        // Numbers travel in 16 bits. With a start of 65000 and a position of 600 the candidate
        // 65600 does not fit and is passed over rather than cut down to another number.
        if (std::in_range<std::uint16_t>(number) && !instance_.find(sync_id(number))) {
            return sync_id(number);
        }
    }
    core_.diagnostics.anomaly(
        "This client is syncing more than 1000 instances at the same time. There's a limit on the "
        "number of instances a client can sync. If you need more, you should destroy others.");
    return SyncId::none;
}

bool InstanceSync::Xandor_instance_sendsync(const platform::Instance& instance, wire::SyncType type,
                                            SyncId id, platform::RoomId room) {
    Connection& connection = core_.connection;
    // The service passes a sync on by the sender's room, so it must know that first.
    if (const ValueView here = to_number(room); self_.variable("room") != here) {
        connection.send(wire::MSG_PLAYER_VAR, wire::Record{wire::CACHE_PLAYER_VAR, "room", here});
    }
    wire::Writer& message = connection.outbox().Xandor_preparesend();
    // A one-time sync carries no number, so the layout depends on the message id chosen from the
    // type at the end.
    if (id != SyncId::none) message.u16(wire_number(id));
    // The head announces how many variables follow, so the loop below must write exactly that
    // many. The limit in `orx_instance_sync_var_add` keeps the count within one byte.
    wire::write_sync_head(message, {to_number(instance.object()), motion_of(instance),
                                    static_cast<std::uint8_t>(variable_map_.size())});
    for (const PendingVariable& variable : variable_map_) {
        connection.outbox().Xandor_writevariable(wire::CACHE_SYNC_VAR, variable.name,
                                                 variable.value, variable.precision);
    }
    return connection.Xandor_send(wire::sync_message(type));
}

}  // namespace client
