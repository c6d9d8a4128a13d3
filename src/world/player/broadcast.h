// What each client tells the others of its own player in every frame, beside its position: enough
// to draw its figure, and to work out the damage of its attacks in the arena.
#pragma once

#include "client/client.h"
#include "platform/canvas.h"

namespace world {

/// As it travels: sprites are their numbers, which need not name anything.
struct PlayerBroadcast {
    double other_sprite = 0;
    double weapon_sprite = 0;
    double other_pow = 0;
    double other_vit = 0;
    double other_int = 0;
    double other_spd = 0;
    double other_crit = 0;
    /// The weapon's scale across, and its place from the figure.
    double other_xscale = 0;
    double other_xoffset = 0;
    double other_yoffset = 0;
    /// The sprite of the typing mark.
    double other_typing = 0;
    /// The frames and sprites of an administrator's two effects.
    double other_fx1 = 0;
    double other_fx2 = 0;
    double other_fx1_sprite = 0;
    double other_fx2_sprite = 0;

    void publish(client::Self& self) const;
    /// What is missing, a text or not finite reads as 0.
    static PlayerBroadcast of(const client::Players& players, client::PlayerId player);

    void draw_admin_effects(platform::Canvas& canvas, base::Vec2 position) const;
};

}  // namespace world
