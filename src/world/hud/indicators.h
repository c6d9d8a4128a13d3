// Texts that show for a moment and end by themselves: two that float up from a point of the room,
// and two banners at the top of the screen.
#pragma once

#include <string>
#include <string_view>

#include "world/world.h"

namespace world {

class LootIndicator final : public Actor {
public:
    using Actor::Actor;

    std::string loot;
    Colour color = base::black;

    void on_step() override;
    void on_draw(Canvas& canvas) override;
};

class DamageIndicator final : public Actor {
public:
    using Actor::Actor;

    std::string damage_str;

    void on_user_event(int number) override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;
};

/// As `notice_indicator` it shows what its creator sets, as `map_indicator` the room's name.
class Banner : public Actor {
public:
    using Actor::Actor;

    std::string text;

    void on_step() override;
    void on_draw_overlay(Canvas& canvas) override;

private:
    int frames_left_ = 50;
};

void show_loot(World& world, Vec2 position, std::string_view text, Colour colour);
/// Here and on every other client.
void show_damage(World& world, Vec2 position, double damage);
void show_notice(World& world, Vec2 position, std::string_view text);

}  // namespace world
