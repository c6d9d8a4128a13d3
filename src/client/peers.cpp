/*
 * Sends a game's own messages and an administrator's commands to the service, and brings messages
 * from other players to the game's p2p callback. An arriving message is first read in full into an
 * action and queued; the callback runs when that action is delivered. The administrator's calls
 * keep no state here.
 */
#include "client/peers.h"

namespace client {
namespace {

/// A peer message's action holds its message id and its count ahead of its values.
constexpr std::size_t first_value = 2;

}  // namespace

Peers::Peers(Core& core) : core_(core) {
    core.connection.on(wire::MSG_P2P, [this](wire::PlayerRef sender, std::uint8_t message_id,
                                             std::uint8_t count, wire::Reader& message) {
        on_message(sender.id, message_id, count, message);
    });
    core.actions.on(ACTION_P2P, [this](const Action& action) { deliver(action); });
}

void Peers::orx_p2p_send(std::uint8_t message_id, PlayerId receiver,
                         const std::vector<ValueView>& values) {
    core_.diagnostics.Xandor_verify();
    if (!core_.diagnostics.expect(values.size() <= wire::max_p2p_values,
                                  "orx_p2p_send: A message cannot carry more than 16 values.")) {
        return;
    }
    wire::Outbox& outbox = core_.connection.outbox();
    wire::Writer& message = outbox.Xandor_preparesend();
    outbox.XOrx_cache_player_write(receiver);
    // The limit checked above keeps the count within its byte. The receiver reads exactly that
    // many values, so the count must match the loop below.
    message.u8(message_id).u8(values.size());
    for (const ValueView value : values) {
        wire::XOrx_ve_writeValue(message, value, wire::p2p_precision);
    }
    core_.connection.Xandor_send(wire::MSG_P2P);
}

void Peers::on_message(PlayerId sender, int message_id, int count, wire::Reader& message) {
    Action action{ACTION_P2P, sender, {{message_id}, {count}}};
    core_.diagnostics.trace("P2p from ", sender, ", ", count, "arguments");
    for (int k = 0; k < count; ++k) {
        const wire::SendType type{message.u8()};
        const ValueView value = wire::XOrx_ve_readValue(message, type);
        // The action is queued only after the last value, so a message that breaks off is dropped
        // whole and the game never sees part of it.
        if (!message.ok()) return;
        core_.diagnostics.trace("Type ", type, " => ", value);
        action.values.push_back({base::Value(value)});
    }
    core_.actions.push(std::move(action));
}

void Peers::deliver(const Action& action) const {
    core_.diagnostics.expect(
        static_cast<bool>(core_.callbacks.script_p2p),
        "Received a P2P message, but no script is set to handle P2P messages. "
        "orx_script_set_p2p(script) should be called before any P2P messages are received.");
    std::vector<base::Value> values;
    // Skips the id and the count. Message 7 with the values 5 and "a" is queued as 7, 2, 5, "a";
    // the script gets 7 as the id and 5, "a" as the values.
    for (std::size_t k = first_value; k < action.values.size(); ++k) {
        values.emplace_back(action.value(k));
    }
    core_.callbacks.script_p2p(action.whole(0), action.from, values);
}

// As with the ban and its lifting below, no answer is awaited, so the caller learns nothing of the
// outcome here.
void Peers::orx_admin_kick(PlayerId player, std::string_view reason) {
    core_.connection.send(wire::MSG_ADMIN_KICK, wire::PlayerRef{player}, reason);
}

void Peers::orx_admin_ban(PlayerId player, std::string_view reason, std::int32_t term) {
    core_.connection.send(wire::MSG_ADMIN_BAN, wire::PlayerRef{player}, reason, term);
}

void Peers::orx_admin_unban(std::string_view name) {
    core_.connection.send(wire::MSG_ADMIN_UNBAN, name);
}

}  // namespace client
