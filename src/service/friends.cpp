/*
 * Keeps friend requests in memory, mirrored from the database, and tells players when friends
 * appear, come online or leave. A request has a direction: the set under a player's id holds the
 * ids that player has asked for, so each friendship test looks both ways.
 */
#include "service/friends.h"

namespace service {
namespace {

void notify(Player& player, wire::MessageId id, const auto& about) {
    player.send(id, static_cast<std::uint32_t>(about.id), about.name);
}

}  // namespace

Friends::Friends(Context& context, const Accounts& accounts)
    : context_(context), accounts_(accounts) {
    for (const Row& row : context.database.rows(table::friend_requests)) {
        requests_[row.integer(0)].insert(row.integer(1));
    }
}

void Friends::log_in(Player& player) const {
    const auto asked = requests_.find(player.id);
    if (asked == requests_.end()) return;
    for (const wire::PlayerId id : asked->second) {
        // A request can name an id for which no account is found; it is passed over.
        const Account* other = accounts_.find(id);
        if (other && has_asked(id, player.id)) introduce(player, *other);
    }
}

// Walks the players online rather than the requests, since nobody else can be told.
void Friends::log_out(const Player& player) const {
    for (Player* other : context_.players) {
        if (has_asked(player.id, other->id) && has_asked(other->id, player.id)) {
            notify(*other, wire::MSG_FRIEND_OFFLINE, player);
        }
    }
}

void Friends::on_request(Player& player, Message& message) {
    const Account* other = accounts_.find(message.Xandor_readstring());
    if (message.ok()) player.send(wire::MSG_FRIEND_REQUEST, ask(player, other));
}

// If 1 asks for 2, the result is asked; when 2 then asks for 1, it is befriended. Repeating a
// request gives the current result but stores and sends nothing more, and does so even when the
// set is full.
Friends::Result Friends::ask(Player& player, const Account* other) {
    if (player.guest || !other || other->id == player.id) return Result::refused;
    const Result result = has_asked(other->id, player.id) ? Result::befriended : Result::asked;
    std::set<wire::PlayerId>& asked = requests_[player.id];
    if (asked.contains(other->id)) return result;
    if (asked.size() >= max_friend_requests) return Result::refused;

    asked.insert(other->id);
    context_.database.put(table::friend_requests, {player.id, other->id});
    if (result == Result::befriended) {
        if (Player* online = context_.find_player(other->id)) {
            // The other must learn of the friend before introduce reports that friend as online.
            notify(*online, wire::MSG_FRIEND, player);
        }
        introduce(player, *other);
    }
    return result;
}

bool Friends::has_asked(wire::PlayerId who, wire::PlayerId whom) const {
    const auto asked = requests_.find(who);
    return asked != requests_.end() && asked->second.contains(whom);
}

void Friends::introduce(Player& player, const Account& other) const {
    notify(player, wire::MSG_FRIEND, other);
    if (Player* online = context_.find_player(other.id)) {
        notify(player, wire::MSG_FRIEND_ONLINE, other);
        notify(*online, wire::MSG_FRIEND_ONLINE, player);
    }
}

}  // namespace service
