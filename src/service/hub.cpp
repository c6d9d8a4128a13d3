/*
 * Ties connections to the services: it takes in peers, cuts their bytes into messages and hands
 * each to the service concerned. A peer passes through stages, first a connection request, then
 * messages open to anyone accepted, and after a login those that need a player. Regular work
 * happens in tick, in a fixed order. Disconnecting, logging out, closing and shutting down all
 * lead to log_out, which is the one place where a player is taken apart.
 */
#include "service/hub.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/file.h"
#include "wire/movement.h"

namespace service {
namespace {

constexpr std::chrono::seconds time_to_ask{30};
/// An index, a name behind its length, and a send type.
constexpr std::size_t max_definition_size = max_variable_name_size + 4;

/// The answer tells the client that all it sent before has been handled.
void on_data_update(Player& player, Message& message) {
    const std::int32_t request = message.s32();
    // These fields are not used, but reading them lets ok notice a message that is cut short.
    message.bytes(8);
    message.Xandor_readstring();
    if (message.ok()) player.send(wire::MSG_DATA_UPDATE, request);
}

}  // namespace

Hub::Hub(const Setup& setup)
    : context_{setup.config, Database(setup.data_file, Database::Role::service), setup.log},
      hasher_(setup.hashing) {}

Peer* Hub::connect(const std::string& address) {
    // Counts the open connections from the same address; a null result tells the caller that there
    // is no peer.
    const std::size_t neighbours = std::ranges::count(context_.peers, address, &Peer::address);
    if (context_.peers.size() >= max_connections || neighbours >= max_connections_per_address) {
        context_.log(fmt::format("refused a connection from {}: too many are open", address));
        return nullptr;
    }
    // The peers are in a linked list, so this pointer stays valid while others come and go.
    // Players and waiting password jobs depend on that.
    return &context_.peers.emplace_back(address, context_.now);
}

void Hub::receive(Peer& peer, wire::Bytes bytes) {
    if (peer.is_closed()) return;
    wire::FrameSplitter& incoming = peer.incoming;
    incoming.append(bytes);
    // One delivery may hold part of a message or several; a partial one stays in the splitter
    // until more bytes arrive. The connection request is framed differently, so the choice is made
    // anew in each round, as handling it sets accepted.
    while (!peer.is_closed()) {
        const auto frame = peer.accepted ? incoming.next() : incoming.next_connection_request();
        // Tested before the frame is complete, so that an overlong message is refused on its
        // claimed length instead of being collected first.
        if (incoming.claimed_length() > max_message_size) {
            return peer.refuse("a message was too long");
        }
        if (!frame) return;
        Message message(*frame, peer.dictionary);
        try {
            peer.accepted ? on_message(peer, message) : on_connection_request(peer, message);
        } catch (const base::FileError& error) {
            // A file error costs this peer its connection, while the others carry on.
            peer.close(error.what());
        }
        // Handlers simply return when a read fails; the refusal for it is made here, for all of
        // them.
        if (!message.ok()) peer.refuse(fmt::format("message {} was malformed", int{message.id}));
    }
}

void Hub::disconnect(Peer& peer) {
    // Must precede the removal, since the player and any waiting password job refer to the peer.
    clear_up(peer);
    context_.peers.remove_if([&](const Peer& other) { return &other == &peer; });
}

void Hub::tick() {
    for (Peer& peer : context_.peers) {
        if (!peer.accepted && context_.now > peer.connected_at + time_to_ask) {
            peer.close("it sent no connection request");
        }
        // A closed peer is logged out here but stays in the list until disconnect. Clearing up
        // again is harmless to the player's state, because log_out stops when there is no player.
        if (peer.is_closed()) clear_up(peer);
    }
    // Runs after the clearing up, so jobs of peers that have just closed are already forgotten.
    hasher_.poll();
    sessions_.tick();
    highscores_.tick();
    moderation_.tick();
    pings_.tick();
    saver_.tick();
}

void Hub::shut_down() {
    for (Peer& peer : context_.peers) log_out(peer);
    // Stores lists changed since the last tick. The saver comes last so that it finds these writes
    // and those of the logouts.
    highscores_.tick();
    saver_.finish();
}

Census Hub::census() const {
    return {context_.peers.size(), context_.players.size(), context_.database.unsaved_rows(),
            instances_.numbers()};
}

void Hub::on_connection_request(Peer& peer, Message& message) {
    const base::Settings& expected = context_.config.shared;
    // The client's version and a flag.
    message.f64();
    message.u8();
    bool genuine = message.f64() == expected.game_id && message.id == wire::MSG_CONNECT;
    // Deliberately without short-circuit: each value is read even after a mismatch, which keeps
    // the reads aligned and lets ok judge them all.
    for (const double value : expected.check_values) genuine &= message.f64() == value;
    if (!message.ok() || !genuine) return peer.refuse("the game's settings do not match");

    // From here on receive uses the ordinary framing and on_message.
    peer.accepted = true;
    storage_.greet(peer);
    peer.send(wire::MSG_TIME, static_cast<std::int32_t>(seconds_of(context_.now)));
    peer.send(wire::MSG_CONNECT);
}

void Hub::on_message(Peer& peer, Message& message) {
    // Also before a login, or the two ends' caches would differ after it.
    if (wire::is_definition(message.id)) {
        // Failing the message makes receive refuse the peer.
        if (message.rest().size() > max_definition_size) message.fail();
        return peer.dictionary.define(message.id, message);
    }
    switch (message.id) {
        case wire::MSG_VERSION: return on_version(peer, message);
        case wire::MSG_PING: return pings_.on_answer(peer);
        case wire::MSG_HAS_ACCOUNT: return gate_.on_has_account(peer, message);
        case wire::MSG_REGISTER: return gate_.on_register(peer, message);
        case wire::MSG_LOGIN: return gate_.on_login(peer, message);
        // Only the player goes; the connection stays accepted and can log in again.
        case wire::MSG_LOGOUT: return log_out(peer);
        default:
            // Without a player, other messages are dropped unread, which does not count as
            // malformed.
            if (peer.player) on_player_message(*peer.player, message);
    }
}

void Hub::on_player_message(Player& player, Message& message) {
    // Movement and sync messages are recognised by functions covering several ids, so they are
    // sorted out before the switch.
    if (wire::is_movement(message.id)) return presence_.on_movement(player, message);
    if (const auto type = wire::sync_type_of(message.id)) {
        return instances_.on_sync(player, message, *type);
    }
    switch (message.id) {
        case wire::MSG_PLAYER_VAR:
            // The order matters: the peer is charged only if the variable calls for a refresh, and
            // the refresh happens only if it can afford it.
            if (presence_.on_variable(player, message) && player.peer.afford(context_.now)) {
                instances_.refresh(player);
            }
            return;
        case wire::MSG_GLOBAL_VAR: return presence_.on_global(player, message);
        case wire::MSG_TEAM_SCORE: return presence_.on_team_score(message);
        case wire::MSG_CHAT: return presence_.on_chat(player, message);
        case wire::MSG_CHAT_MODE: return Presence::on_chat_mode(player, message);
        case wire::MSG_P2P: return presence_.on_p2p(player, message);
        case wire::MSG_INSTANCE_DESTROY: return instances_.on_destroy(player, message);
        case wire::MSG_INSTANCE_VAR: return instances_.on_variable(player, message);
        case wire::MSG_INSTANCE_POS: return instances_.on_position(player, message);
        case wire::MSG_INSTANCE_HANDOVER: return instances_.on_handover(player, message);
        case wire::MSG_INI_PLAYER_WRITE: return storage_.on_player_write(player, message);
        case wire::MSG_INI_PLAYER_DELETE: return storage_.on_player_delete(player, message);
        case wire::MSG_INI_GAME_WRITE: return storage_.on_game_write(player, message);
        case wire::MSG_INI_GAME_DELETE: return storage_.on_game_delete(player, message);
        case wire::MSG_HIGHSCORE_ENTRY: return highscores_.on_entry(player, message);
        case wire::MSG_HIGHSCORE_GUEST: return highscores_.on_guest_entry(player, message);
        case wire::MSG_ACHIEVEMENT_REACH: return progress_.on_achievement(player, message);
        case wire::MSG_STATISTIC: return progress_.on_statistic(player, message);
        case wire::MSG_FRIEND_REQUEST: return friends_.on_request(player, message);
        case wire::MSG_BDB_OPEN:
        case wire::MSG_BDB_LOCK: return blocks_.on_open(player, message);
        case wire::MSG_BDB_WRITE: return blocks_.on_write(player, message);
        case wire::MSG_SESSION_CREATE: return sessions_.on_create(player, message);
        case wire::MSG_SESSION_JOIN: return sessions_.on_join(player, message);
        case wire::MSG_VS_END: return sessions_.on_versus_end(player);
        case wire::MSG_ADMIN_KICK:
        case wire::MSG_ADMIN_BAN: return moderation_.on_expel(player, message);
        case wire::MSG_ADMIN_UNBAN: return moderation_.on_unban(player, message);
        case wire::MSG_DATA_UPDATE: return on_data_update(player, message);
        // The sending policy and resource names, among others, are of no use here.
        default: return;
    }
}

void Hub::on_version(Peer& peer, Message& message) const {
    // Only a lower version is outdated: with 3 configured, 2 is told of an update, while 3 and 4
    // are not.
    const bool outdated = message.f64() < context_.config.version;
    if (message.ok()) peer.send(outdated ? wire::MSG_VERSION : wire::MSG_NO_UPDATE);
}

void Hub::log_in(Peer& peer, const std::string& name, const Account* account) {
    // The peer owns the player and the list of players holds a plain pointer, so log_out has to
    // remove that pointer before the player is destroyed. The slot is chosen while the newcomer is
    // not yet in the list.
    peer.player = std::make_unique<Player>(Player{
        .peer = peer,
        .id = account ? account->id : ++last_guest_id_,
        .name = name,
        .guest = account == nullptr,
        .admin = account != nullptr && accounts_.is_admin(account->id),
        .slot = instances_.choose_slot(),
    });
    // Listed before the welcomes, so services that look up players online already find this one.
    Player& player = *context_.players.emplace_back(peer.player.get());

    // The player's own id, name and rights go out ahead of what the services send.
    player.send(wire::MSG_PLAYER_ID, player.id);
    player.send(wire::MSG_SELF_NAME, player.name);
    player.send(wire::MSG_SELF_ADMIN, player.admin);
    if (player.guest) player.send(wire::MSG_GUEST);
    Instances::welcome(player);
    // Guests have no logins to count and get 0.
    storage_.welcome(player, account ? accounts_.count_login(account->id) : 0);
    presence_.welcome(player);
    highscores_.welcome(player);
    progress_.welcome(player);
    friends_.log_in(player);
    sessions_.log_in(player);
    saver_.welcome(player);
}

void Hub::log_out(Peer& peer) {
    // Done even when there is no player, as a login may still be waiting for its password check,
    // and its callback refers to the peer.
    hasher_.forget(peer);
    // Taking the player out of the peer makes a second call do nothing, yet keeps it alive until
    // this function returns, so the services below can still use it.
    const std::unique_ptr<Player> player = std::move(peer.player);
    if (!player) return;
    // Removed before the services are told, so what they send to the players online does not go to
    // the one leaving.
    std::erase(context_.players, player.get());
    sessions_.log_out(*player);
    friends_.log_out(*player);
    blocks_.log_out(*player);
    saver_.hurry();
    context_.log(fmt::format("{} logged out", player->name));
}

void Hub::clear_up(Peer& peer) {
    // Logged before log_out, which takes away the player whose name is used here.
    if (const std::string reason = peer.take_close_reason(); !reason.empty()) {
        context_.log(fmt::format("closed the connection of {}: {}",
                                 peer.player ? peer.player->name : peer.address, reason));
    }
    log_out(peer);
}

}  // namespace service
