// Bats, squirrels and frogs wander and harm nobody. One that a room places is each client's own;
// one that a spawner makes is shared, and moved by its owner. Hit points are never shared: an
// enemy dies when one player alone has dealt them all, and that player takes the reward.
#pragma once

#include <array>
#include <string_view>

#include "world/world.h"

namespace world {

struct EnemyKind {
    ObjectId object;
    std::string_view label;
    double hit_points;
    double experience;
    /// Each is rolled for by itself.
    std::array<ObjectId, 2> loot;
    SpriteId right;
    SpriteId left;
    double animation_speed;
    double shadow_y;
    bool shares_splash;
};

class Enemy final : public Actor {
public:
    Enemy(World& world, const EnemyKind& kind);

    double enemy_hp() const { return enemy_hp_; }

    void on_create() override;
    void on_step() override;
    void on_collision(Instance& other) override;
    void on_room_end() override;
    void on_draw(Canvas& canvas) override;

private:
    void move_state();
    bool is_hit_by(const Instance& projectile) const;
    void take_hit(ObjectId projectile);
    void die();

    const EnemyKind& kind_;
    double enemy_hp_;
    /// Trails the hit points, as the red part of the bar.
    double hp_delay_;
    /// Frames for which the bar still shows.
    int alpha_cooldown_ = 0;
};

/// Anywhere in the current room that is well clear of its edges.
Vec2 random_spawn_point(platform::Runtime& runtime);

}  // namespace world
