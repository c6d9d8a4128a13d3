/*
 * Sends a player the configured achievements and statistics with its stored results, and records
 * new ones. `welcome` sends the definitions of each kind before the results that refer to them by
 * id. Ids that the configuration does not define are neither sent nor stored.
 */
#include "service/progress.h"

#include <algorithm>

namespace service {
namespace {

bool defines(const std::vector<Definition>& definitions, std::uint32_t id) {
    return std::ranges::count(definitions, id, &Definition::id) > 0;
}

}  // namespace

void Progress::welcome(Player& player) const {
    const Config& config = context_.config;
    for (const auto& [id, name, text] : config.achievements) {
        player.send(wire::MSG_ACHIEVEMENT_DEF, id, text, name);
    }
    for (const Row& row : context_.database.rows(table::achievements, player.id)) {
        const auto id = static_cast<std::uint32_t>(row.integer(1));
        // A row whose definition has left the configuration stays in the database, and shows again
        // if the id returns.
        if (defines(config.achievements, id)) player.send(wire::MSG_ACHIEVEMENT_REACH, id);
    }
    for (const auto& [id, name, text] : config.statistics) {
        player.send(wire::MSG_STATISTIC_DEF, id, text, name);
    }
    for (const Row& row : context_.database.rows(table::statistics, player.id)) {
        const auto id = static_cast<std::uint32_t>(row.integer(1));
        if (defines(config.statistics, id)) player.send(wire::MSG_STATISTIC, id, row.real(2));
    }
}

// A client may send either message empty, for a name that it does not know.

void Progress::on_achievement(Player& player, Message& message) const {
    if (message.rest().empty()) return;
    const std::uint32_t id = message.u32();
    if (!message.ok() || !defines(context_.config.achievements, id)) return;
    // A guest's achievement is confirmed like any other but not stored, so it is gone at the next
    // login.
    if (!player.guest) context_.database.put(table::achievements, {player.id, std::int64_t{id}});
    player.send(wire::MSG_ACHIEVEMENT_REACH, id);
}

void Progress::on_statistic(const Player& player, Message& message) const {
    if (message.rest().empty()) return;
    const std::uint32_t id = message.u32();
    const double value = message.f64();
    // A statistic gets no reply, so for a guest nothing is left to do.
    if (!message.ok() || player.guest || !defines(context_.config.statistics, id)) return;
    context_.database.put(table::statistics, {player.id, std::int64_t{id}, value});
}

}  // namespace service
