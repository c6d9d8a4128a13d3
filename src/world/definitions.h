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

}  // namespace world
