// The records: what a game may ask of and do to a synced instance, and what happens to each of them
// in every frame.

#include "client/instance_sync.h"

#include <utility>

#include "client/properties.h"

namespace client {
namespace {

// Distance between the number on the wire and the id that a game sees: 42 travels for 1000042.
// With 16-bit numbers the ids run from 1000000 to 1065535.
constexpr int first_sync_id = 1000000;

}  // namespace

InstanceSync::InstanceSync(Core& core, const Self& self, const Smoothing& smoothing)
    : core_(core), self_(self), smoothing_(smoothing) {
    listen();
    // The records and the number range belong to one login. Both counters go back to 0 along with
    // the records, so no old range is carried into the next session.
    core.logged_out.listen([this] {
        Xandor_clear_instances();
        sync_pos_start_ = sync_pos_ = 0;
    });
}

SyncId InstanceSync::sync_id(std::uint16_t wire_number) {
    return SyncId{first_sync_id + wire_number};
}

// Undoes `sync_id`, and holds only for ids made by it. `SyncId::none` would come out as 48575,
// which looks like any other number, so it must be ruled out before the call.
std::uint16_t InstanceSync::wire_number(SyncId id) {
    return static_cast<std::uint16_t>(platform::to_number(id) - first_sync_id);
}

// The record starts without an instance; `Xandor_linksync` ties it to one later. Until then
// `place` neither moves it nor takes it for gone.
SyncedInstance InstanceSync::Xandor_new_instance(SyncId id, wire::SyncKind kind, PlayerId owner,
                                                 const wire::Motion& motion,
                                                 platform::RoomId room) {
    SyncedInstance record;
    record.syncID = id;
    record.owner = owner;
    record.full_sync = kind == wire::SyncKind::full;
    record.motion = motion;
    record.track = Track::settled(motion);
    // Has to follow the assignment of the whole track, which would overwrite both flags.
    record.track.has_speed = record.track.has_direction = false;
    record.keep("room", to_number(room));
    return record;
}

// Plain instances have no such fields and are left as they are. Without an id only the owner is
// written, so a one-time sync does not erase the id of an earlier lasting one.
void InstanceSync::label(platform::Instance& instance, PlayerId owner, SyncId id) {
    if (auto* shared = dynamic_cast<SharedInstance*>(&instance)) {
        shared->owner = owner;
        if (id != SyncId::none) shared->syncID = id;
    }
}

void InstanceSync::notify(platform::Instance& instance, const VariableMap& variables) {
    auto* shared = dynamic_cast<SharedInstance*>(&instance);
    // The map belongs to the caller and ends with its call. The destructor takes the pointer back
    // however the event ends, also by an exception, so the instance is not left pointing at a dead
    // map.
    struct Loan {
        SharedInstance* borrower;
        ~Loan() {
            if (borrower) borrower->variable_map = nullptr;
        }
    } const loan{shared};
    if (shared) shared->variable_map = &variables;
    // Runs for a plain instance as well, which then has no map to read.
    instance.runtime().stage.user_event(instance, synced_variables_notice);
}

// An instance id takes two steps, first to its sync id and then to the record; a sync id goes
// straight to the record. Either step may come up empty and give null.
SyncedInstance* InstanceSync::find(SyncKey key) const {
    if (const auto* id = std::get_if<SyncId>(&key.id)) return instance_.find(*id);
    const auto found = instance_map_.find(std::get<platform::InstanceId>(key.id));
    return found == instance_map_.end() ? nullptr : instance_.find(found->second);
}

void InstanceSync::Xandor_linksync(SyncedInstance& record, const platform::Instance& instance) {
    record.instance_id = instance.id();
    record.last_published = instance.position;
    // Replaces an earlier link. An instance synced as 1000001 and then as 1000002 is found under
    // the second id, while the first record still names the instance.
    instance_map_[instance.id()] = record.syncID;
    if (core_.diagnostics.debugging()) {
        core_.diagnostics.log("Linking instance ", instance.id(), " to ", record.syncID);
    }
}

void InstanceSync::unlink(SyncedInstance& record) {
    // An instance that was synced twice goes by its later record.
    if (find(record.instance_id) == &record) instance_map_.erase(record.instance_id);
    // Cleared last, since the lookup and the erase above need the old id.
    record.instance_id = platform::InstanceId::none;
}

bool InstanceSync::orx_instance_set(SyncKey key, std::string_view name, ValueView value) {
    SyncedInstance* record = find(key);
    if (!record) {
        core_.diagnostics.log("orx_instance_set_*: Unknown instance ",
                              std::visit([](auto id) { return join(id); }, key.id));
        return false;
    }
    // Names of motion parts change the motion and leave with the position message; other names
    // become variables and leave one by one. Only the latter can enter `variable_names`.
    if (const auto part = motion_part(name)) {
        wire::Motion motion = record->motion;
        motion.*part = value.to_real();
        Xandor_instance4d(key, motion);
    } else if (record->variables.set(name, value)) {
        record->variable_names.emplace_back(name);
    }
    return true;
}

void InstanceSync::Xandor_instance4d(SyncKey key, const wire::Motion& motion) {
    SyncedInstance* record = find(key);
    // The exchange returns the former motion, so the flag is raised only by a real difference. It
    // stays up until `send_changes` lowers it, and several moves in between result in one message
    // with the latest motion.
    if (record && std::exchange(record->motion, motion) != motion) record->has_moved = true;
}

ValueView InstanceSync::orx_instance_get(SyncKey key, std::string_view name) const {
    const SyncedInstance* record = find(key);
    return record ? record->find(name).value_or("") : 0;
}

PlayerId InstanceSync::orx_instance_get_owner(SyncKey key) const {
    return field_or(find(key), &SyncedInstance::owner, 0);
}

bool InstanceSync::orx_instance_is_owner(SyncKey key) const {
    const SyncedInstance* record = find(key);
    return !record || record->owner == self_.orx_self_playerid();
}

// Only asks: the owner in the record is not changed here.
void InstanceSync::orx_instance_handover(SyncKey key) {
    if (const SyncedInstance* record = find(key)) {
        core_.connection.send(wire::MSG_INSTANCE_HANDOVER, wire_number(record->syncID));
    }
}

void InstanceSync::orx_instance_handover_all() {
    for (const SyncedInstance* record : instance_.in_order()) {
        // Records whose copy has not been made yet are passed over.
        if (record->is_linked()) orx_instance_handover(record->syncID);
    }
}

bool InstanceSync::orx_instance_sync_destroy(SyncKey key) {
    const SyncedInstance* record = find(key);
    // Sent before the removal, because the number is read from the record.
    if (record) core_.connection.send(wire::MSG_INSTANCE_DESTROY, wire_number(record->syncID));
    return orx_instance_sync_destroy_silent(key);
}

bool InstanceSync::orx_instance_sync_destroy_silent(SyncKey key) {
    SyncedInstance* record = find(key);
    if (!record) return false;
    // Must come before the removal: `unlink` writes to the record and finds it through
    // `instance_`.
    unlink(*record);
    return instance_.remove(record->syncID);
}

platform::InstanceId InstanceSync::Xandor_instanceID(int index) const {
    return field_or(instance_.at(index), &SyncedInstance::instance_id, platform::InstanceId::none);
}

bool InstanceSync::Xandor_instance_isfull(int index) const {
    return field_or(instance_.at(index), &SyncedInstance::full_sync, false);
}

int InstanceSync::Xandor_instance_varN(SyncKey key) const {
    const SyncedInstance* record = find(key);
    return record ? static_cast<int>(record->variable_names.size()) : 0;
}

std::string_view InstanceSync::Xandor_instance_get_varname(SyncKey key, int k) const {
    // The count is 0 for a missing record, so this test also keeps the next line from following a
    // null pointer.
    if (k < 0 || k >= Xandor_instance_varN(key)) return {};
    return find(key)->variable_names[k];
}

// Tells nobody and leaves the local instances in the room.
void InstanceSync::Xandor_clear_instances() {
    instance_.clear();
    instance_map_.clear();
}

void InstanceSync::send_changes() {
    Connection& connection = core_.connection;
    for (SyncedInstance* record : instance_.in_order()) {
        // An own instance is the source of its motion and needs no smoothing. For the others this
        // step moves `track.shown`, which `follow` then applies to the copy.
        if (record->full_sync && record->owner != self_.orx_self_playerid()) {
            smoothing_.Xandor_updateposition(record->track);
        }
        const std::uint16_t number = wire_number(record->syncID);
        record->variables.send_changes(
            [&](std::string_view name, ValueView value, double precision) {
                connection.send(wire::MSG_INSTANCE_VAR, number,
                                wire::Record{wire::CACHE_INSTANCE_VAR, name, value, precision});
            });
        // Lowered while it is read, so a motion is sent once and not again in the next frame.
        if (std::exchange(record->has_moved, false)) {
            wire::write_full_motion(connection.outbox().Xandor_preparesend().u16(number),
                                    record->motion);
            connection.Xandor_send(wire::MSG_INSTANCE_POS);
        }
    }
}

void InstanceSync::place(platform::RoomId room) {
    // Goes by index because records may be removed on the way. If the second of three is gone, the
    // third moves to index 1, so the index stays put after a removal and advances only past a
    // record that is kept.
    for (int index = 0; index < instance_.size();) {
        SyncedInstance& record = *instance_.at(index);
        platform::Instance* instance = core_.runtime.stage.find(record.instance_id);
        if (record.is_linked() && !instance) {
            report_gone(record, room);
            continue;
        }
        if (instance && record.full_sync) follow(record, *instance);
        ++index;
    }
}

void InstanceSync::report_gone(const SyncedInstance& record, platform::RoomId room) {
    // A room change also makes instances disappear. If the record says room 3 and the game is now
    // in room 4, only the local record goes; if both say 3, the instance was destroyed and the
    // other clients are told. A record that is not full is always reported.
    const bool left_behind = record.full_sync && record.find("room") != ValueView(to_number(room));
    if (left_behind) {
        // Ends the life of `record`, so nothing may read it after either branch.
        orx_instance_sync_destroy_silent(record.syncID);
    } else {
        orx_instance_sync_destroy(record.syncID);
    }
}

void InstanceSync::follow(SyncedInstance& record, platform::Instance& instance) {
    if (record.owner == self_.orx_self_playerid()) {
        // Marks the record as moved only if the motion differs, so an instance at rest causes no
        // traffic.
        Xandor_instance4d(record.syncID, observe_motion(instance, record.last_published,
                                                        core_.setup.enable_speed_polyfill));
    } else {
        set_motion(instance, record.track.shown);
        // Kept in step with the copy, so that if this client becomes the owner, observation starts
        // from where the instance now stands.
        record.last_published = instance.position;
    }
}

}  // namespace client
