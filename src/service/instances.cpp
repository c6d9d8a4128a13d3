/*
 * Relays synced instances between clients and keeps enough of each to build it again for a player
 * who arrives later. A sync record enters through `on_sync`, which sends it on at once and, unless
 * it is of the kind `once`, stores it; later variables and positions update that stored copy as
 * they are relayed. `refresh` compares an instance's scope with its `holders` bits and settles the
 * difference through `show` or a destroy message. The bits go by slot, so a player that has left
 * its session needs a `refresh` before its slot passes to another, who would otherwise count as a
 * holder.
 */
#include "service/instances.h"

#include <algorithm>

#include "base/geometry.h"

namespace service {
namespace {

using Frames = std::chrono::duration<double, std::ratio<1, 60>>;

/// A client that is not logged in counts from 0, so that range is nobody's.
constexpr int range_start(std::size_t slot) {
    return static_cast<int>(slot + 1) * wire::sync_range_size;
}

/// The numbers above the last range are the service's own.
constexpr int first_spare = range_start(max_players);
constexpr int last_spare = 65535;

// The upper bound is exclusive, because the next slot's range starts there. Spare numbers lie
// above the last slot's range, so no client can claim one.
bool may_use(const Player& player, int number) {
    return number >= range_start(player.slot) && number < range_start(player.slot + 1);
}

/// Starts a sync message, whose variable records must follow.
void begin_sync(wire::Outbox& outbox, wire::PlayerId owner, std::optional<std::uint16_t> number,
                const wire::SyncHead& head) {
    wire::Writer& writer = outbox.Xandor_preparesend();
    outbox.XOrx_cache_player_write(owner);
    // The kind `once` has no number, and `on_sync` reads none for it either.
    if (number) writer.u16(*number);
    wire::write_sync_head(writer, head);
}

}  // namespace

// A null `except` means that all holders get the message.
template <class... Fields>
void Instances::send_to_holders(const Instance& instance, const Player* except, wire::MessageId id,
                                const Fields&... fields) const {
    for (Player* player : context_.players) {
        if (player != except && instance.holders[player->slot]) {
            player->send(id, instance.number, fields...);
        }
    }
}

std::size_t Instances::choose_slot() const {
    std::array<std::ptrdiff_t, max_players> in_use{};
    for (std::size_t slot = 0; slot < max_players; ++slot) {
        // Instances can outlive the login whose range they came from, so even a free slot may have
        // numbers in use. The map is ordered, so the distance between the two bounds is their
        // count.
        in_use[slot] = std::distance(instances_.lower_bound(range_start(slot)),
                                     instances_.lower_bound(range_start(slot + 1)));
    }
    // Keys are unique, so a free slot counts at most `sync_range_size`; one more than that makes a
    // taken slot lose to any free one. With slot 0 taken, 4 numbers live in slot 1 and none in
    // slot 2, the result is 2. Equal counts go to the lowest slot. The caller must make sure that
    // a slot is free, since with all of them taken the result is 0.
    for (const Player* player : context_.players) in_use[player->slot] = wire::sync_range_size + 1;
    return std::ranges::min_element(in_use) - in_use.begin();
}

void Instances::welcome(Player& player) {
    player.send(wire::MSG_SYNC_RANGE, static_cast<Number>(range_start(player.slot)),
                static_cast<Number>(range_start(player.slot + 1) - 1));
}

void Instances::refresh(Player& player) {
    for (auto& [number, instance] : instances_) {
        const bool sees = instance.scope.covers(player);
        if (sees == instance.holders[player.slot]) continue;
        if (sees) {
            show(instance, player);
            continue;
        }
        // The client's copy went with its room, unless it was still on its way there.
        player.send(wire::MSG_INSTANCE_DESTROY, number);
        // Cleared before `pass_on`, so that the handover message does not go to the player who has
        // just lost its copy.
        instance.holders.reset(player.slot);
        instance.former_holders.set(player.slot);
        if (instance.owner == player.id && instance.type.kind == wire::SyncKind::full) {
            pass_on(instance);
        }
    }
    // Left until the loop is over, because erasing the current entry would invalidate the iterator
    // that the loop advances.
    std::erase_if(instances_, [](const auto& entry) { return entry.second.holders.none(); });
}

std::vector<std::uint16_t> Instances::numbers() const {
    std::vector<Number> live;
    live.reserve(instances_.size());
    for (const auto& [number, instance] : instances_) live.push_back(number);
    return live;
}

void Instances::on_sync(Player& player, Message& message, wire::SyncType type) {
    std::optional<Number> number;
    if (type.kind != wire::SyncKind::once) number = message.u16();
    const wire::SyncHead head = wire::read_sync_head(message);
    if (head.variable_count > wire::max_sync_variables) message.fail();
    variables_.clear();
    while (message.ok() && variables_.size() < head.variable_count) {
        variables_.push_back(message.variable(wire::CACHE_SYNC_VAR));
    }
    // A number outside the player's own range is ignored without failing the message, so the
    // connection stays.
    if (!message.ok() || (number && !may_use(player, *number))) return;
    // Must come before `emplace`, which would leave an existing entry under this number as it is.
    if (number) vacate(*number, player);

    Instance instance{.type = type,
                      .scope = {player.session, player.room, type.alternate},
                      .owner = player.id,
                      .object = head.object,
                      .motion = head.motion,
                      .moved_at = context_.now};
    for (Player* other : context_.players) {
        if (!instance.scope.covers(*other)) continue;
        // The sender counts as a holder too, but is sent nothing, as it already has its copy. The
        // record is written to the outbox piece by piece, past `Player::send`, so `takes_more` has
        // to be asked here.
        instance.holders.set(other->slot);
        if (other == &player || !other->peer.takes_more()) continue;
        wire::Outbox& outbox = other->peer.outbox;
        begin_sync(outbox, player.id, number, head);
        for (const auto& variable : variables_) {
            outbox.relay_variable(wire::CACHE_SYNC_VAR, variable);
        }
        outbox.Xandor_send(message.id);
    }
    if (!number) return;
    instance.number = *number;
    // Kept apart from variables set later, so that `show` can repeat the sync record first and
    // then the changes.
    for (const auto& variable : variables_) {
        instance.first_variables.remember(variable.name, variable.value);
    }
    instances_.emplace(*number, std::move(instance));
}

void Instances::on_destroy(const Player& player, Message& message) {
    // Not only holders: a client reports the copies that ended with its room after it has left.
    const auto found = instances_.find(message.u16());
    if (!message.ok() || found == instances_.end()) return;
    if (found->second.scope.session != player.session) return;
    // One who left and came back may mean the earlier copy, while a new one is on its way.
    const Player* except = found->second.former_holders[player.slot] ? nullptr : &player;
    // Comes before the erase, since it reads the instance. With `except` null the sender is told
    // as well, provided that it holds a copy again.
    send_to_holders(found->second, except, wire::MSG_INSTANCE_DESTROY);
    instances_.erase(found);
}

void Instances::on_variable(const Player& player, Message& message) {
    // The lookup runs before the message is known to be good, but its result is not used until
    // `ok` has been checked. Any holder may set a variable, not just the owner.
    Instance* instance = held_by(player, message.u16());
    const wire::Variable variable = message.variable(wire::CACHE_INSTANCE_VAR);
    if (!message.ok() || !instance) return;
    instance->later_variables.remember(variable.name, variable.value);
    send_to_holders(*instance, &player, wire::MSG_INSTANCE_VAR,
                    wire::Relayed{wire::CACHE_INSTANCE_VAR, variable});
}

void Instances::on_position(const Player& player, Message& message) {
    Instance* instance = held_by(player, message.u16());
    // Marks the place after the number, so that `since` yields the bytes of the motion alone and
    // they can be relayed unchanged.
    const wire::Bytes start = message.rest();
    const wire::Motion motion = wire::read_full_motion(message);
    if (!message.ok() || !instance) return;
    instance->motion = motion;
    instance->moved_at = context_.now;
    send_to_holders(*instance, &player, wire::MSG_INSTANCE_POS, message.since(start));
}

void Instances::on_handover(const Player& player, Message& message) {
    Instance* instance = held_by(player, message.u16());
    if (message.ok() && instance && instance->owner == player.id) pass_on(*instance);
}

Instances::Instance* Instances::held_by(const Player& player, Number number) {
    const auto found = instances_.find(number);
    if (found == instances_.end() || !found->second.holders[player.slot]) return nullptr;
    // The pointer stays good while other entries come and go, as map nodes do not move, but not
    // beyond the erasing of this one.
    return &found->second;
}

void Instances::show(Instance& instance, Player& player) const {
    // Set even if the peer takes no more, as in `on_sync`: the bits follow the scope, not what was
    // delivered.
    instance.holders.set(player.slot);
    if (!player.peer.takes_more()) return;
    wire::Motion motion = instance.motion;
    if (instance.type.kind == wire::SyncKind::extended) {
        // Nobody reports where it has got to: every copy flies on by itself.
        const double frames = Frames(context_.now - instance.moved_at).count();
        const base::Vec2 way = base::from_polar(motion.speed * frames, motion.direction);
        motion.x += way.x;
        motion.y += way.y;
    }
    wire::Outbox& outbox = player.peer.outbox;
    // The count in the head has to match the records that the loop below writes, so it comes from
    // the stored variables and not from the client's original head.
    begin_sync(
        outbox, instance.owner, instance.number,
        {instance.object, motion, static_cast<std::uint8_t>(instance.first_variables.size())});
    for (const auto& [name, value] : instance.first_variables) {
        outbox.Xandor_writevariable(wire::CACHE_SYNC_VAR, name, value, exact);
    }
    outbox.Xandor_send(wire::sync_message(instance.type));
    // These are messages of their own, so they must wait until the sync message is finished; they
    // also refer to an instance that the client has to know first.
    for (const auto& [name, value] : instance.later_variables) {
        player.send(wire::MSG_INSTANCE_VAR, instance.number,
                    wire::Record{wire::CACHE_INSTANCE_VAR, name, value, exact});
    }
}

void Instances::pass_on(Instance& instance) const {
    const auto heir = std::ranges::find_if(context_.players, [&](const Player* player) {
        return player->id != instance.owner && instance.holders[player->slot];
    });
    // With no other holder the owner stays as it is. When `refresh` calls, such an instance has no
    // holders left and is erased at the end.
    if (heir == context_.players.end()) return;
    instance.owner = (*heir)->id;
    send_to_holders(instance, nullptr, wire::MSG_INSTANCE_HANDOVER, (*heir)->ref());
}

// A client knows nothing of the instances in other rooms, so it may reuse the number of one that
// it left behind, or that the last player with its range did. That one lives on under a spare.
void Instances::vacate(Number number, const Player& claimant) {
    // The node is now out of the map and belongs to this function, so each return before the
    // `insert` ends the instance.
    auto node = instances_.extract(number);
    if (!node) return;
    Instance& instance = node.mapped();
    send_to_holders(instance, &claimant, wire::MSG_INSTANCE_DESTROY);
    // The claimant still held the old instance and has replaced it itself, so it need not live on
    // for the others.
    if (instance.holders[claimant.slot]) return;

    int spare = first_spare;
    while (spare <= last_spare && instances_.contains(spare)) ++spare;
    if (spare > last_spare) return;
    // The key and `number` must agree, since messages are sent with the one and looked up by the
    // other. A key can be changed only while its node is outside the map.
    node.key() = instance.number = spare;
    // The holders have just been told to destroy the old number, so they get the instance afresh
    // under the spare one, with its present motion and variables.
    for (Player* player : context_.players) {
        if (instance.holders[player->slot]) show(instance, *player);
    }
    instances_.insert(std::move(node));
}

}  // namespace service
