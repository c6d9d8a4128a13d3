#include "service/context.h"

#include <algorithm>

namespace service {

Player* Context::find_player(wire::PlayerId id) const {
    const auto found = std::ranges::find(players, id, &Player::id);
    return found == players.end() ? nullptr : *found;
}

Player* Context::find_player(std::string_view name) const {
    const auto found = std::ranges::find_if(players, [&](const Player* player) {
        return base::equal_ignoring_case(player->name, name);
    });
    return found == players.end() ? nullptr : *found;
}

}  // namespace service
