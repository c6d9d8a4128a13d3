// Makes an instance appear on the other clients. A one-time copy is on its own from then on; the
// other kinds keep a record on every client, through which variables travel and through which
// removing any copy removes all. A fully synced instance also follows its owner's position.
#pragma once

#include <initializer_list>
#include <set>
#include <unordered_map>
#include <variant>

#include "client/roster.h"
#include "client/self.h"
#include "client/smoothing.h"
#include "wire/sync_record.h"

namespace client {

inline constexpr int is_onetime = 1;
inline constexpr int is_extended = 3;
inline constexpr int is_full = 7;
/// Added to a kind, selects the alternate message ids.
inline constexpr int sync_alt_flag = 8;

/// A local instance or a `SyncId`.
struct SyncKey {
    SyncKey(const platform::Instance& instance) : id(instance.id()) {}
    SyncKey(platform::InstanceId instance) : id(instance) {}
    SyncKey(SyncId sync) : id(sync) {}

    std::variant<platform::InstanceId, SyncId> id;
};

struct SyncedInstance : Remote {
    SyncId syncID = SyncId::none;
    /// Of a received record, none until its copy is made.
    platform::InstanceId instance_id = platform::InstanceId::none;
    PlayerId owner = 0;
    bool full_sync = false;
    /// As this client last set it.
    wire::Motion motion;
    bool has_moved = false;
    base::Vec2 last_published;
    std::vector<std::string> variable_names;

    bool is_linked() const { return instance_id != platform::InstanceId::none; }
};

class InstanceSync : base::Pinned {
public:
    using Names = std::initializer_list<std::string_view>;

    InstanceSync(Core& core, const Self& self, const Smoothing& smoothing);

    /// Lets other clients make copies of that type here. No other type is ever copied.
    void allow_copies(platform::ObjectId object) { shareable_.insert(object); }

    /// Adds a variable to the next sync.
    void orx_instance_sync_var_add(ValueView name, ValueView value,
                                   double precision = wire::default_prec);
    /// Sends the variables added so far and the named built-in properties along, then runs the
    /// synced variables notice. With no sync number free, the instance stays local.
    void orx_instance_sync(const platform::Instance& instance, ValueView kind,
                           Names properties = {});
    /// By the number of its `InstanceId`.
    void orx_instance_sync(ValueView instance, ValueView kind, Names properties = {});
    /// True while a received copy is being created. Nothing can be synced meanwhile.
    bool orx_instance_created_by_sync() const { return !can_sync_; }

    /// False for an instance that is not synced.
    bool orx_instance_set(SyncKey key, std::string_view name, ValueView value);
    bool orx_instance_set_real(SyncKey key, std::string_view name, double value) {
        return orx_instance_set(key, name, value);
    }
    bool orx_instance_set_string(SyncKey key, std::string_view name, std::string_view value) {
        return orx_instance_set(key, name, value);
    }
    void Xandor_instance4d(SyncKey key, const wire::Motion& motion);

    /// "" for a variable that the record lacks, 0 for an instance that is not synced.
    ValueView orx_instance_get(SyncKey key, std::string_view name) const;
    double orx_instance_get_real(SyncKey key, std::string_view name) const {
        return orx_instance_get(key, name).real();
    }
    std::string_view orx_instance_get_string(SyncKey key, std::string_view name) const {
        return orx_instance_get(key, name).text();
    }
    bool orx_instance_isreal(SyncKey key, std::string_view name) const {
        return orx_instance_get(key, name).is_real();
    }

    /// 0 for an instance that is not synced.
    PlayerId orx_instance_get_owner(SyncKey key) const;
    /// Also true for an instance that is not synced.
    bool orx_instance_is_owner(SyncKey key) const;
    /// Asks the service to give it to another player.
    void orx_instance_handover(SyncKey key);
    void orx_instance_handover_all();

    /// Removes it from the other clients; the local instance stays. False if it is not synced.
    bool orx_instance_sync_destroy(SyncKey key);
    bool orx_instance_sync_destroy_silent(SyncKey key);

    /// Null for an instance that is not synced.
    const SyncedInstance* Xandor_instance_find(SyncKey key) const { return find(key); }

    /// For a game that places the copies itself: the records, in the order of their arrival. One
    /// that is not there reads as none, 0 or "".
    int Xandor_instanceN() const { return instance_.size(); }
    platform::InstanceId Xandor_instanceID(int index) const;
    bool Xandor_instance_isfull(int index) const;
    int Xandor_instance_varN(SyncKey key) const;
    std::string_view Xandor_instance_get_varname(SyncKey key, int k) const;

    /// The room that the records received from now on start in.
    void receive_in(platform::RoomId room) { receiving_room_ = room; }
    /// Also smooths the copies that follow another owner.
    void send_changes();
    /// Streams own instances, moves the copies of others, and reports those that are gone.
    void place(platform::RoomId room);
    void Xandor_clear_instances();

private:
    struct PendingVariable {
        std::string name;
        base::Value value;
        double precision = 0;
    };

    static SyncId sync_id(std::uint16_t wire_number);
    static std::uint16_t wire_number(SyncId id);
    static SyncedInstance Xandor_new_instance(SyncId id, wire::SyncKind kind, PlayerId owner,
                                              const wire::Motion& motion, platform::RoomId room);
    static void label(platform::Instance& instance, PlayerId owner, SyncId id);
    static void notify(platform::Instance& instance, const VariableMap& variables);

    SyncedInstance* find(SyncKey key) const;
    void Xandor_linksync(SyncedInstance& record, const platform::Instance& instance);
    void unlink(SyncedInstance& record);
    /// Removes the record, silently if its instance was only left behind in another room.
    void report_gone(const SyncedInstance& record, platform::RoomId room);
    void follow(SyncedInstance& record, platform::Instance& instance);

    /// None for an instance that gets no record.
    SyncId share(const platform::Instance& instance, wire::SyncType type, platform::RoomId room);
    SyncId Xandor_gainSyncID();
    bool Xandor_instance_sendsync(const platform::Instance& instance, wire::SyncType type,
                                  SyncId id, platform::RoomId room);

    void listen();
    void Xandor_readinstance(wire::SyncKind kind, PlayerId sender, wire::Reader& message);
    void enter(SyncedInstance record, std::span<const Argument> variables);
    /// The record that a message is about.
    SyncedInstance* find_subject(std::uint16_t number) const;
    void on_destroy(SyncId id);
    void on_handover(SyncId id, PlayerId owner);
    void create_copy(const Action& action);
    void set_up_copy(platform::Instance& copy, SyncId id, const Action& action);
    /// False when the record was destroyed before its copy could be made.
    bool adopt(const platform::Instance& copy, SyncId id);

    Core& core_;
    const Self& self_;
    const Smoothing& smoothing_;
    std::set<platform::ObjectId> shareable_;
    Roster<SyncId, SyncedInstance> instance_;
    std::unordered_map<platform::InstanceId, SyncId> instance_map_;
    std::vector<PendingVariable> variable_map_;
    platform::RoomId receiving_room_ = platform::RoomId::first;
    int sync_pos_start_ = 0;
    int sync_pos_ = 0;
    bool can_sync_ = true;
};

}  // namespace client
