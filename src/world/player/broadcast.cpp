/*
 * Carries a player's broadcast to and from the client's named variables. `publish` and `of` walk
 * the same table, so a field added there travels both ways. Sprites and frames arrive as plain
 * numbers and become sprite ids only when drawn.
 */
#include "world/player/broadcast.h"

#include "base/member.h"

namespace world {
namespace {

struct Variable {
    std::string_view name;
    base::Member<PlayerBroadcast, double> field;
};

// The texts are what the clients look up in each other, so a changed text reads as 0 for a client
// that uses the old one. The members can be renamed freely.
constexpr Variable variables[] = {
    {"other_sprite", &PlayerBroadcast::other_sprite},
    {"weapon_sprite", &PlayerBroadcast::weapon_sprite},
    {"other_power", &PlayerBroadcast::other_pow},
    {"other_vitality", &PlayerBroadcast::other_vit},
    {"other_intelligence", &PlayerBroadcast::other_int},
    {"other_speed", &PlayerBroadcast::other_spd},
    {"other_critical", &PlayerBroadcast::other_crit},
    {"other_xscale", &PlayerBroadcast::other_xscale},
    {"other_xoffset", &PlayerBroadcast::other_xoffset},
    {"other_yoffset", &PlayerBroadcast::other_yoffset},
    {"other_is_typing", &PlayerBroadcast::other_typing},
    {"other_fx1", &PlayerBroadcast::other_fx1},
    {"other_fx2", &PlayerBroadcast::other_fx2},
    {"other_fx1_sprite", &PlayerBroadcast::other_fx1_sprite},
    {"other_fx2_sprite", &PlayerBroadcast::other_fx2_sprite},
};

}  // namespace

void PlayerBroadcast::publish(client::Self& self) const {
    for (const auto& [name, field] : variables) self.orx_self_set(name, this->*field);
}

PlayerBroadcast PlayerBroadcast::of(const client::Players& players, client::PlayerId player) {
    PlayerBroadcast broadcast;
    for (const auto& [name, field] : variables) {
        // Another client supplies these numbers, so one that is not finite is replaced before it
        // can reach positions or damage.
        broadcast.*field = base::finite_or(players.orx_other_get_real(player, name), 0);
    }
    return broadcast;
}

void PlayerBroadcast::draw_admin_effects(platform::Canvas& canvas, base::Vec2 position) const {
    using platform::SpriteId;
    canvas.draw_sprite(platform::to_id<SpriteId>(other_fx1_sprite), other_fx1,
                       position - base::Vec2{0, 64});
    // Drawn second, so it lies over the first effect where they overlap.
    canvas.draw_sprite(platform::to_id<SpriteId>(other_fx2_sprite), other_fx2, position);
}

}  // namespace world
