// A file that holds objects keeps their classes to itself and offers one function that defines
// their types. The world calls them all, once.
#pragma once

namespace world {

class World;

void define_controller(World& world);
void define_loading(World& world);
void define_login(World& world);

void define_play_kit(World& world);
void define_keeper(World& world);
void define_obstacles(World& world);
void define_ways(World& world);
void define_player(World& world);
void define_other_player(World& world);

void define_projectiles(World& world);
void define_fire_bolt(World& world);
void define_combat_effects(World& world);
void define_enemies(World& world);
void define_spawners(World& world);

void define_player_hud(World& world);
void define_quick_keys(World& world);
void define_indicators(World& world);
void define_top_players(World& world);
void define_status_panel(World& world);
void define_equipment_slots(World& world);
void define_touch_controls(World& world);
void define_chat_panel(World& world);

void define_showcase(World& world);
void define_ring_shop(World& world);
void define_cameras(World& world);
void define_display_manager(World& world);
void define_props(World& world);
void define_npcs(World& world);
void define_level_up(World& world);
void define_text_boxes(World& world);

}  // namespace world
