/*
 * Creates and runs the short texts that end by themselves. The show functions create an instance
 * and then fill in its text; from there its own steps wear it down, by fading or by a frame
 * counter, until it is destroyed. Damage also goes to the other clients, where the text is taken
 * from a synced variable when the notice arrives.
 */
#include "world/hud/indicators.h"

#include <utility>

#include "client/client.h"
#include "world/definitions.h"
#include "world/depths.h"
#include "world/drawing.h"
#include "world/helpers.h"

namespace world {
namespace {

// show_damage sends under this name and on_user_event reads by it, so both must use the same one.
constexpr std::string_view damage_variable = "Damage";

constexpr RoomText room_names[] = {
    {room::rm_game, "Welcome to Tarnwick"},  {room::rm_class_sel, "Choose your class"},
    {room::rm_main_town, "Training Ground"}, {room::rm_mid_town, "Midland"},
    {room::rm_lower_town, "Culvert"},        {room::rm_upper_town, "Shop"},
    {room::rm_field_1, "Field 1"},           {room::rm_field_2, "Field 2"},
    {room::rm_field_3, "Field 3"},           {room::rm_pvp_room, "PvP Arena"},
};

class MapIndicator final : public Banner {
public:
    using Banner::Banner;

    void on_create() override { text = text_for(runtime().rooms.current(), room_names); }
};

}  // namespace

void LootIndicator::on_step() {
    // A fade of 0.02 lasts about 50 steps, so the text rises about 50 pixels.
    rise_and_fade(*this, 1, 0.02);
    // From the first step on, this replaces the depth given in define_indicators.
    depth = -position.y;
}

void LootIndicator::on_draw(Canvas& canvas) {
    draw_label(canvas, position, loot, world_.fonts.fontAss, color);
}

void DamageIndicator::on_user_event(int number) {
    if (number != client::synced_variables_notice) return;
    damage_str = platform::escape_text(synced_variable(damage_variable).to_text());
}

void DamageIndicator::on_step() {
    // Twice as fast as loot in both: about 25 steps for much the same 50 pixels.
    rise_and_fade(*this, 2, 0.04);
}

void DamageIndicator::on_draw(Canvas& canvas) {
    draw_label(canvas, position, damage_str, world_.fonts.fontDamage, base::white, image_alpha);
}

void Banner::on_step() {
    // Starting from 50, the counter removes the banner in its fiftieth step.
    if (--frames_left_ == 0) destroy();
}

void Banner::on_draw_overlay(Canvas& canvas) {
    const double middle = world_.overlay_size().x / 2;
    const platform::Pen before = std::exchange(canvas.pen, {.colour = base::grey, .alpha = 0.5});
    canvas.fill_rounded_rect({middle - 160, 100, middle + 160, 150}, {20, 20});
    canvas.pen = before;
    draw_label(canvas, {middle, 128}, text, font::ttfIndicator);
}

void show_loot(World& world, Vec2 position, std::string_view text, Colour colour) {
    auto* indicator = world.runtime.stage.create<LootIndicator>(Object::loot_indicator, position);
    indicator->loot = text;
    indicator->color = colour;
}

void show_damage(World& world, Vec2 position, double damage) {
    auto* indicator =
        world.runtime.stage.create<DamageIndicator>(Object::damage_indicator, position);
    indicator->damage_str = base::number_to_text(damage);
    // The variable is added before the sync, so that the amount is there to go with it.
    world.client.instances.orx_instance_sync_var_add(damage_variable, damage);
    world.client.instances.orx_instance_sync(*indicator, client::is_onetime);
}

void show_notice(World& world, Vec2 position, std::string_view text) {
    world.runtime.stage.create<Banner>(Object::notice_indicator, position)->text = text;
}

void define_indicators(World& world) {
    world.define<LootIndicator>({.id = Object::loot_indicator, .depth = depths::floating_text});
    // Of the four, only this kind is defined as shareable, since show_damage syncs its instances.
    world.define_shareable<DamageIndicator>(
        {.id = Object::damage_indicator, .depth = depths::floating_text});
    world.define<MapIndicator>({.id = Object::map_indicator, .depth = depths::banner});
    world.define<Banner>({.id = Object::notice_indicator, .depth = depths::banner});
}

}  // namespace world
