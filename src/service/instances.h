// The synced instances. The service notes which players hold a copy of each, and keeps that equal
// to who should see it: the players of its session and, unless it came under an alternate id, of
// its room. An instance that nobody holds any more ends.
#pragma once

#include <bitset>

#include "service/context.h"
#include "service/message.h"
#include "wire/sync_record.h"

namespace service {

class Instances {
public:
    explicit Instances(Context& context) : context_(context) {}

    /// A slot for a new player: of the free ones, that whose numbers are least in use.
    std::size_t choose_slot() const;
    /// Sends the player its range of sync numbers.
    static void welcome(Player& player);
    /// After a change of room or session: takes away the copies that the player should no longer
    /// have, passes on what it owned of them, and sends it those it lacks.
    void refresh(Player& player);
    /// Of all live instances.
    std::vector<std::uint16_t> numbers() const;

    void on_sync(Player& player, Message& message, wire::SyncType type);
    void on_destroy(const Player& player, Message& message);
    void on_variable(const Player& player, Message& message);
    void on_position(const Player& player, Message& message);
    void on_handover(const Player& player, Message& message);

private:
    using Number = std::uint16_t;

    struct Scope {
        std::optional<SessionId> session;
        std::optional<double> room;
        bool every_room = false;

        bool covers(const Player& player) const {
            return player.session == session && (every_room || player.room == room);
        }
    };

    struct Instance {
        Number number = 0;
        wire::SyncType type;
        Scope scope;
        wire::PlayerId owner = 0;
        std::int32_t object = 0;
        wire::Motion motion;
        Time moved_at;
        /// Those of its sync record, and those set since.
        Variables first_variables{instance_variable_budget};
        Variables later_variables{instance_variable_budget};
        /// By slot.
        std::bitset<max_players> holders;
        std::bitset<max_players> former_holders;
    };

    /// Null unless the player holds a copy.
    Instance* held_by(const Player& player, Number number);
    template <class... Fields>
    void send_to_holders(const Instance& instance, const Player* except, wire::MessageId id,
                         const Fields&... fields) const;

    void show(Instance& instance, Player& player) const;
    void pass_on(Instance& instance) const;
    void vacate(Number number, const Player& claimant);

    Context& context_;
    std::map<Number, Instance> instances_;
    /// Of the sync record being handled.
    std::vector<wire::Variable> variables_;
};

}  // namespace service
