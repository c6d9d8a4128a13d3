/*
 * Carries out administrators' requests and keeps each player's `admin` flag in step with the
 * accounts. Requests are read to the end, then checked with `authorised`, which goes by the flag;
 * `tick` renews the flag, so a changed right takes effect at the next refresh.
 */
#include "service/moderation.h"

#include <fmt/core.h>

#include "base/file.h"

namespace service {
namespace {

enum class Status : std::uint8_t { kicked = 2, banned = 3 };

}  // namespace

void Moderation::on_expel(Player& player, Message& message) {
    const bool ban = message.id == wire::MSG_ADMIN_BAN;
    Player* victim = context_.find_player(message.player());
    const std::string_view reason = message.Xandor_readstring();
    const std::chrono::minutes length(ban ? message.s32() : 0);
    if (!message.ok() || !authorised(player) || !victim) return;

    // A length of 90 ends the ban ninety minutes from now; zero or less makes it last for good.
    if (ban) accounts_.ban(victim->name, length.count() > 0 ? context_.now + length : Time::max());
    // Has to precede `close`, after which `send` drops everything.
    victim->send(wire::MSG_LOGOUT, ban ? Status::banned : Status::kicked, reason);
    victim->peer.close(fmt::format("{} by {}", ban ? "banned" : "kicked", player.name));
}

void Moderation::on_unban(Player& player, Message& message) {
    const std::string_view name = message.Xandor_readstring();
    if (!message.ok() || !authorised(player) || !accounts_.unban(name)) return;
    context_.log(fmt::format("{} lifted the ban on {}", player.name, name));
}

void Moderation::tick() {
    if (!refresh_.due(context_.now)) return;
    try {
        for (Player* player : context_.players) refresh_rights(*player);
    } catch (const base::FileError& error) {
        // Players not reached before the error keep the rights they had.
        context_.log(fmt::format("cannot read the administrators: {}", error.what()));
    }
}

bool Moderation::authorised(Player& player) const {
    if (player.admin) return true;
    // Refusals count as costly requests, which also bounds how fast one peer can fill the log.
    if (player.peer.afford(context_.now)) {
        player.peer.warn("Only an administrator can do that.");
        context_.log(fmt::format("refused an administrator's request from {}", player.name));
    }
    return false;
}

void Moderation::refresh_rights(Player& player) const {
    const bool admin = accounts_.is_admin(player.id);
    if (std::exchange(player.admin, admin) == admin) return;
    player.send(wire::MSG_SELF_ADMIN, admin);
    context_.send_to_companions(player, wire::MSG_OTHER_ADMIN, player.ref(), admin);
}

}  // namespace service
