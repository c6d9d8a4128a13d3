/*
 * Keeps what players know of each other up to date: handlers store the state that latecomers will
 * need, then relay the change. `enter` and `welcome` replay that state, from each player's
 * variables and motion and from the shared globals and scores. Chat and peer messages are passed
 * on without being stored. `enter` and `leave` must alternate, as `leave` reads the session that
 * `enter` has set.
 */
#include "service/presence.h"

#include "base/numbers.h"
#include "wire/movement.h"

namespace service {
namespace {

// The presence message goes first, since it brings the name for the reference that the others use.
void introduce(const Player& player, Player& to, wire::Presence announcement) {
    to.send(wire::MSG_PLAYER_PRESENCE, announcement, player.ref(), player.name);
    if (player.admin) to.send(wire::MSG_OTHER_ADMIN, player.ref(), player.admin);
    for (const auto& [name, value] : player.variables) {
        to.send(wire::MSG_PLAYER_VAR, player.ref(),
                wire::Record{wire::CACHE_PLAYER_VAR, name, value, exact});
    }
    wire::Writer motion;
    wire::write_full_motion(motion, player.peer.motion);
    to.send(wire::MSG_PLAYER_POS_FULL, player.ref(), motion.written());
}

double team_of(const Player& player) {
    const base::Value* team = player.variables.find("team");
    // A player without the variable counts as team 0, and so shares team chat with others who have
    // none.
    return team ? team->real() : 0;
}

}  // namespace

void Presence::welcome(Player& player) const {
    for (const auto& [name, value] : globals_) {
        player.send(wire::MSG_GLOBAL_VAR, wire::Record{wire::CACHE_GLOBAL_VAR, name, value, exact});
    }
    std::uint8_t team = 0;
    for (const float score : team_scores_) player.send(wire::MSG_TEAM_SCORE, team++, score);
}

void Presence::enter(Player& player, SessionId session, wire::Presence announcement) const {
    player.session = session;
    context_.for_companions(player, [&](Player& other) {
        // The newcomer learns of those already there silently; the announcement is for them.
        introduce(other, player, wire::Presence::silent_login);
        introduce(player, other, announcement);
    });
    announce_master(session);
}

void Presence::leave(Player& player, wire::Presence announcement) const {
    context_.for_companions(player, [&](Player& other) {
        player.send(wire::MSG_PLAYER_PRESENCE, wire::Presence::silent_logout, other.ref());
        other.send(wire::MSG_PLAYER_PRESENCE, announcement, player.ref());
    });
    const SessionId session = *player.session;
    // Cleared before `announce_master`, so that the one who leaves cannot be chosen again.
    player.session.reset();
    announce_master(session);
}

void Presence::announce_master(SessionId session) const {
    const Player* master = nullptr;
    for (Player* player : context_.players) {
        if (player->session != session) continue;
        // The first player of the session in list order is the master. As it is found before
        // anyone is told, a single pass is enough.
        if (!master) master = player;
        player->send(wire::MSG_MASTER_PLAYER, master->ref());
    }
}

bool Presence::on_variable(Player& player, Message& message) const {
    const wire::Variable variable = message.variable(wire::CACHE_PLAYER_VAR);
    // Clients keep a player's name among its variables, so this one would let it pass for another.
    if (!message.ok() || variable.name == "name") return false;
    player.variables.remember(variable.name, variable.value);
    context_.send_to_companions(player, wire::MSG_PLAYER_VAR, player.ref(),
                                wire::Relayed{wire::CACHE_PLAYER_VAR, variable});
    if (variable.name != "room") return false;
    // A NaN would differ even from itself, so each repeat would pass for a change of room and no
    // scope would ever match it.
    const double room = base::finite_or(variable.value.real(), 0);
    // Going from room 3 to 4 gives true, and naming 3 again gives false. The first room named
    // counts as a change, because `room` was empty.
    return std::exchange(player.room, room) != room;
}

void Presence::on_movement(Player& player, Message& message) const {
    const wire::Bytes start = message.rest();
    const wire::Motion motion = wire::read_movement(message, message.id, player.peer.motion);
    if (!message.ok()) return;
    // Replaced only once the whole message has proved good, so a broken one leaves the last motion
    // intact.
    player.peer.motion = motion;
    context_.send_to_companions(player, message.id, player.ref(), message.since(start));
}

void Presence::on_global(const Player& player, Message& message) {
    const wire::Variable variable = message.variable(wire::CACHE_GLOBAL_VAR);
    if (!message.ok()) return;
    globals_.remember(variable.name, variable.value);
    for (Player* other : context_.players) {
        if (other == &player) continue;
        other->send(wire::MSG_GLOBAL_VAR, wire::Relayed{wire::CACHE_GLOBAL_VAR, variable});
    }
}

void Presence::on_team_score(Message& message) {
    const std::uint8_t team = message.u8();
    const float score = message.f32();
    // An unknown team is ignored, and the connection stays.
    if (!message.ok() || team >= team_scores_.size()) return;
    team_scores_[team] = score;
    context_.send_to_all(wire::MSG_TEAM_SCORE, team, score);
}

void Presence::on_chat(const Player& player, Message& message) const {
    const std::uint32_t colour = message.u32();
    const std::string_view text = message.Xandor_readstring();
    if (!message.ok()) return;
    context_.for_companions(player, [&](Player& other) {
        // The sender's mode alone decides; a receiver in team mode still sees what others send to
        // the whole session.
        if (player.peer.team_only && team_of(other) != team_of(player)) return;
        other.send(wire::MSG_CHAT, player.ref(), colour, text);
    });
}

void Presence::on_chat_mode(Player& player, Message& message) {
    const bool team_only = message.u8() != 0;
    if (message.ok()) player.peer.team_only = team_only;
}

void Presence::on_p2p(const Player& player, Message& message) const {
    const wire::PlayerId receiver = message.player();
    const wire::Bytes start = message.rest();
    message.u8();  // The game's own message id.
    const int count = message.u8();
    if (count > wire::max_p2p_values) message.fail();
    // The values are read just to check them and to move the reader on, so that `since` covers the
    // id, the count and exactly that many values.
    for (int i = 0; i < count; ++i) wire::XOrx_ve_readValue(message);
    if (!message.ok()) return;
    context_.for_companions(player, [&](Player& other) {
        // A receiver in another session is not among the companions, so the message is dropped
        // without an answer.
        if (other.id == receiver) other.send(wire::MSG_P2P, player.ref(), message.since(start));
    });
}

}  // namespace service
