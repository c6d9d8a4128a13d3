// The receiving client's side of a sync.

#include <utility>

#include "client/instance_sync.h"
#include "client/properties.h"

namespace client {
namespace {

using wire::SyncKind;

/// The places of a sync action's values.
enum Place { at_sync_id, at_object, at_x, at_y, at_direction, at_speed, at_count, at_variables };

/// In a destroy action, in place of the instance, when there was no record.
constexpr int no_instance = -4;

/// By `SyncKind`.
constexpr ActionType sync_actions[] = {ACTION_INSTANCE_ONCE, ACTION_INSTANCE_EXT,
                                       ACTION_INSTANCE_FULL};

}  // namespace

// Works in two stages. Messages update the records at once and push actions; the action handlers
// registered at the end create and destroy the instances. A record can therefore change, or go,
// before its copy exists.
void InstanceSync::listen() {
    Connection& connection = core_.connection;
    for (const SyncKind kind : {SyncKind::once, SyncKind::extended, SyncKind::full}) {
        for (const bool alternate : {false, true}) {
            // Both message variants of a kind are read alike; only the kind is passed on.
            connection.on(wire::sync_message({kind, alternate}),
                          [this, kind](wire::PlayerRef sender, wire::Reader& message) {
                              Xandor_readinstance(kind, sender.id, message);
                          });
        }
    }
    connection.on(wire::MSG_SYNC_RANGE, [this](std::uint16_t start, std::uint16_t /*unused*/) {
        // A new range also restarts the position within it.
        sync_pos_start_ = start;
        sync_pos_ = 0;
    });
    connection.on(wire::MSG_INSTANCE_VAR,
                  [this](std::uint16_t number, Received<wire::CACHE_INSTANCE_VAR> variable) {
                      SyncedInstance* record = find_subject(number);
                      if (record) record->keep(variable.name, variable.value);
                  });
    connection.on(wire::MSG_INSTANCE_POS, [this](std::uint16_t number, wire::Motion target) {
        SyncedInstance* record = find_subject(number);
        // The received motion goes into the record's track, not straight to the instance.
        if (record) smoothing_.Xandor_updatecoords(record->track, target);
    });
    connection.on(wire::MSG_INSTANCE_HANDOVER, [this](std::uint16_t number, wire::PlayerRef owner) {
        on_handover(sync_id(number), owner.id);
    });
    connection.on(wire::MSG_INSTANCE_DESTROY,
                  [this](std::uint16_t number) { on_destroy(sync_id(number)); });

    for (const ActionType type : sync_actions) {
        core_.actions.on(type, [this](const Action& action) { create_copy(action); });
    }
    core_.actions.on(ACTION_INSTANCE_DESTROY, [this](const Action& action) {
        // Value 1 is the instance number that `on_destroy` put there. The instance may be gone by
        // the time the action runs, hence the check.
        const platform::InstanceId id{base::truncate<std::uint64_t>(action.value(1).real())};
        if (platform::Instance* copy = core_.runtime.stage.find(id)) copy->destroy();
    });
}

void InstanceSync::Xandor_readinstance(SyncKind kind, PlayerId sender, wire::Reader& message) {
    // A one-time sync carries no number. Reading one for it would shift all the fields that
    // follow.
    const SyncId id = kind == SyncKind::once ? SyncId::none : sync_id(message.u16());
    const wire::SyncHead head = wire::read_sync_head(message);
    // The order must match `Place`, by which `create_copy` and `set_up_copy` pick the values.
    // Seven fixed values fill places 0 to 6, so the variables start at 7.
    Action action{sync_actions[static_cast<int>(kind)],
                  sender,
                  {{platform::to_number(id), "syncID"},
                   {head.object, "object_index"},
                   {head.motion.x, "x"},
                   {head.motion.y, "y"},
                   {head.motion.direction, "direction"},
                   {head.motion.speed, "speed"},
                   {head.variable_count, "variable_count"}}};
    // The count comes from the message, so the loop also ends as soon as the reader fails.
    for (int k = 0; k < head.variable_count && message.ok(); ++k) {
        const auto variable = core_.connection.read<Received<wire::CACHE_SYNC_VAR>>(message);
        action.values.push_back({base::Value(variable.value), std::string(variable.name)});
    }
    // A message that breaks off leaves neither a record nor an action.
    if (!message.ok()) return;
    core_.diagnostics.log("Syncing instance...");
    // The record is entered before the action is pushed, so that `adopt` can find it and updates
    // arriving in between have a place to go. The span looks into `action`, so this must also come
    // before the move below.
    if (id != SyncId::none) {
        enter(Xandor_new_instance(id, kind, sender, head.motion, receiving_room_),
              std::span(action.values).subspan(at_variables));
    }
    core_.actions.push(std::move(action));
}

void InstanceSync::enter(SyncedInstance record, std::span<const Argument> variables) {
    // Only a full sync keeps its variables in the record; for an extended one they reach the copy
    // through the action alone.
    if (record.full_sync) {
        for (const Argument& variable : variables) {
            record.keep(variable.name, variable.value);
            record.variable_names.push_back(variable.name);
        }
    }
    // Copied out first, because both branches move `record` away.
    const SyncId id = record.syncID;
    if (SyncedInstance* held = instance_.find(id)) {
        // The later record stands. It keeps the link, so that its copy will replace the old one.
        record.instance_id = held->instance_id;
        *held = std::move(record);
    } else {
        instance_.add(id, std::move(record));
    }
}

// Gives null for an unknown number, after a trace, and the callers then ignore the message.
SyncedInstance* InstanceSync::find_subject(std::uint16_t number) const {
    SyncedInstance* record = instance_.find(sync_id(number));
    if (!record) core_.diagnostics.trace("Server sent unknown syncID");
    return record;
}

void InstanceSync::on_destroy(SyncId id) {
    const SyncedInstance* record = instance_.find(id);
    // Read before the silent destroy below, after which the record can't be relied on. Without a
    // record the action carries -4.
    const double instance = record ? static_cast<double>(record->instance_id) : double{no_instance};
    orx_instance_sync_destroy_silent(id);
    core_.actions.push({ACTION_INSTANCE_DESTROY, 0, {{platform::to_number(id)}, {instance}}});
    core_.diagnostics.trace("Destroy ", id);
    core_.diagnostics.trace("IID: ", instance);
}

void InstanceSync::on_handover(SyncId id, PlayerId owner) {
    SyncedInstance* record = instance_.find(id);
    if (!record) {
        core_.diagnostics.trace("Received takeover-request for instance that does not exist.");
        return;
    }
    // An owner's track is not kept up, and would pull the instance back to where it began.
    const PlayerId self = self_.orx_self_playerid();
    // Applies only when this client gives the instance away. If this client is player 7, a
    // handover from 7 to 9 settles the track at the record's motion, while one from 9 to 7 changes
    // just the owner.
    if (record->owner == self && owner != self) {
        const Track before = std::exchange(record->track, Track::settled(record->motion));
        // The settled track is a new one, so what was known about speed and direction is carried
        // over.
        record->track.has_speed = before.has_speed;
        record->track.has_direction = before.has_direction;
    }
    record->owner = owner;
}

void InstanceSync::create_copy(const Action& action) {
    const platform::ObjectId object{action.whole(at_object)};
    // An object that is not shareable, or that the stage does not know, gets no copy, whatever the
    // sender asked for.
    if (!shareable_.contains(object) || !core_.runtime.stage.type(object)) return;
    const SyncId id{action.whole(at_sync_id)};
    // Stays false while the stage creates the instance, so that code run by the creation finds
    // syncing off. It is set again at the end, whether or not the creation succeeded.
    can_sync_ = false;
    const base::Vec2 position{action.value(at_x).real(), action.value(at_y).real()};
    if (platform::Instance* copy = core_.runtime.stage.create(object, position)) {
        set_up_copy(*copy, id, action);
    } else {
        // With no instance to show for it, the sync is given up as well.
        orx_instance_sync_destroy(id);
        if (action.type == ACTION_INSTANCE_FULL) {
            core_.diagnostics.log("failed to create is_full synced instance");
        }
    }
    can_sync_ = true;
}

void InstanceSync::set_up_copy(platform::Instance& copy, SyncId id, const Action& action) {
    copy.set_direction(action.value(at_direction).real());
    copy.set_speed(action.value(at_speed).real());
    VariableMap variables;
    // Runs by the number of values present, not by the count at `at_count`. With exactly seven
    // values there are no variables and the loop is skipped.
    for (std::size_t k = at_variables; k < action.values.size(); ++k) {
        const Argument& variable = action.values[k];
        variables.try_emplace(variable.name, variable.value);
        Xandor_variable_local_set(copy, variable.name, variable.value);
    }
    label(copy, action.from, id);
    const bool is_onetime_copy = id == SyncId::none;
    // `adopt` is tried only for a copy with a sync number. It fails if the record was destroyed
    // between the message and this action.
    const bool outlived_its_record = !is_onetime_copy && !adopt(copy, id);
    // During `notify`, syncing is on for a one-time copy and off for one that belongs to a record.
    can_sync_ = is_onetime_copy;
    notify(copy, variables);
    // Comes last, because `notify` still needs the copy, even one that is about to go.
    if (outlived_its_record) copy.destroy();
}

bool InstanceSync::adopt(const platform::Instance& copy, SyncId id) {
    SyncedInstance* record = instance_.find(id);
    if (!record) return false;
    // Looked up before the record is unlinked and linked to the new copy, since its `instance_id`
    // is the only way here to the old instance.
    platform::Instance* earlier = core_.runtime.stage.find(record->instance_id);
    unlink(*record);
    Xandor_linksync(*record, copy);
    // Destroyed only after the record points to the new copy, so the record is no longer linked to
    // the instance that goes. Null when there was no earlier copy.
    if (earlier) earlier->destroy();
    return true;
}

}  // namespace client
