/*
 * Moves players between sessions and runs the timed rounds of versus sessions. Each change of
 * place is a `leave` followed by an `enter`, which keep presence, instances and the session map in
 * step. Membership is not stored here: `members` works it out from each player's own `session`.
 * `tick` advances the rounds first and then sends the list, so that one list covers all the
 * changes since the last.
 */
#include "service/sessions.h"

#include <algorithm>

namespace service {
namespace {

constexpr std::uint8_t versus_type = 1;
// Needed both to begin a round and to keep it going; more players may join while it runs.
constexpr std::size_t versus_players = 2;
constexpr std::chrono::minutes round_length{5};
/// Clients take a lower number for a place in the list.
constexpr SessionId first_id = 256;

}  // namespace

void Sessions::log_in(Player& player) {
    player.send(wire::MSG_SESSION_LIST, list().written());
    enter(player, lobby, wire::Presence::login);
}

void Sessions::log_out(Player& player) {
    if (player.session) leave(player, wire::Presence::logout);
}

void Sessions::on_create(Player& player, Message& message) {
    const std::uint8_t type = message.u8();
    const std::string_view tag = message.Xandor_readstring();
    if (tag.size() > max_session_tag_size) message.fail();
    if (!message.ok() || !player.peer.afford(context_.now)) return;
    do {
        // The first session gets 256: 0 + 1 is raised to `first_id`. The loop passes over numbers
        // still in use.
        last_id_ = std::max<SessionId>(last_id_ + 1, first_id);
    } while (sessions_.contains(last_id_));
    // The entry must exist before the move, because `enter` looks it up with `at`.
    sessions_[last_id_] = {type, std::string(tag)};
    move(player, last_id_);
}

void Sessions::on_join(Player& player, Message& message) {
    const SessionId id = message.u16();
    if (!message.ok() || !player.peer.afford(context_.now)) return;
    if (id != player.session && (id == lobby || sessions_.contains(id))) return move(player, id);
    // A refused join is answered with the session the player is already in.
    player.send(wire::MSG_SESSION_CREATE, *player.session);
}

void Sessions::on_versus_end(const Player& player) {
    const auto found = sessions_.find(*player.session);
    if (found != sessions_.end() && found->second.round) end_round(found->first);
}

void Sessions::tick() {
    // The iterator moves on before the round runs, since ending it erases the current entry.
    for (auto next = sessions_.begin(); next != sessions_.end();) {
        // A round that ends takes its session with it.
        auto& [id, session] = *next++;
        if (session.round) run_round(id, *session.round);
    }
    if (std::exchange(list_changed_, false)) {
        context_.send_to_all(wire::MSG_SESSION_LIST, list().written());
    }
}

std::vector<Player*> Sessions::members(SessionId id) const {
    std::vector<Player*> result = context_.players;
    std::erase_if(result, [&](const Player* player) { return player->session != id; });
    return result;
}

void Sessions::enter(Player& player, SessionId id, wire::Presence announcement) {
    presence_.enter(player, id, announcement);
    instances_.refresh(player);
    player.send(wire::MSG_SESSION_CREATE, id);
    if (id == lobby) return;
    list_changed_ = true;
    if (Session& session = sessions_.at(id); session.type == versus_type) {
        join_round(player, session);
    }
}

void Sessions::leave(Player& player, wire::Presence announcement) {
    // Read before the player leaves: the id is still needed below, and `members` can only come out
    // empty once the player no longer counts.
    const SessionId id = *player.session;
    presence_.leave(player, announcement);
    instances_.refresh(player);
    if (id == lobby) return;
    list_changed_ = true;
    if (sessions_.at(id).round) player.send(wire::MSG_VS_END);
    if (members(id).empty()) sessions_.erase(id);
}

void Sessions::move(Player& player, SessionId id) {
    leave(player, wire::Presence::silent_logout);
    enter(player, id, wire::Presence::silent_login);
}

void Sessions::join_round(Player& player, Session& session) {
    if (!session.round) {
        // The joiner already counts here, so the first player waits and the second starts the
        // round.
        if (members(*player.session).size() < versus_players) return;
        session.round = Round{context_.now + round_length};
        context_.send_to_companions(player, wire::MSG_VS_READY);
    }
    player.send(wire::MSG_VS_READY);
}

void Sessions::run_round(SessionId id, Round& round) {
    // Rounded up, so 400 ms left still shows as 1, and 0 comes only when the time is over.
    const auto seconds = static_cast<std::int32_t>(
        std::chrono::ceil<std::chrono::seconds>(round.ends_at - context_.now).count());
    const std::vector<Player*> players = members(id);
    // Ending the round erases the session and `round` with it, so nothing may touch `round`
    // afterwards.
    if (seconds <= 0 || players.size() < versus_players) return end_round(id);
    if (std::exchange(round.seconds_announced, seconds) == seconds) return;
    for (Player* player : players) player->send(wire::MSG_VS_TIME, seconds);
}

void Sessions::end_round(SessionId id) {
    // `members` returns a copy, which the moves cannot disturb. The last move erases the session,
    // so `id` has to be a value and not a reference into the map.
    for (Player* player : members(id)) move(*player, lobby);
}

wire::Writer Sessions::list() const {
    wire::Writer list;
    list.u8(sessions_.size());
    for (const auto& [id, session] : sessions_) {
        list.u32(id).u8(session.type).u8(members(id).size()).Xandor_writestring(session.tag);
    }
    return list;
}

}  // namespace service
