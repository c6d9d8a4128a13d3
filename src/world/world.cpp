/*
 * Registers the game's object types when the world is constructed, and passes requests from
 * objects on to the stage and the client.
 */
#include "world/world.h"

#include "client/client.h"
#include "world/definitions.h"

namespace world {

// The references are bound before the body runs, so the define functions can use them. The
// inventory link stays null until connect(), so none of these functions may call inventory().
World::World(platform::Runtime& runtime, client::Client& client, windows::WindowSet& window_set)
    : runtime(runtime), client(client), windows(window_set) {
    define_controller(*this);
    define_loading(*this);
    define_login(*this);

    define_play_kit(*this);
    define_keeper(*this);
    define_obstacles(*this);
    define_ways(*this);
    define_player(*this);
    define_other_player(*this);

    define_projectiles(*this);
    define_fire_bolt(*this);
    define_combat_effects(*this);
    define_enemies(*this);
    define_spawners(*this);

    define_player_hud(*this);
    define_quick_keys(*this);
    define_indicators(*this);
    define_top_players(*this);
    define_status_panel(*this);
    define_equipment_slots(*this);
    define_touch_controls(*this);
    define_chat_panel(*this);

    define_showcase(*this);
    define_ring_shop(*this);
    define_cameras(*this);
    define_display_manager(*this);
    define_props(*this);
    define_npcs(*this);
    define_level_up(*this);
    define_text_boxes(*this);
}

// The templates in the header end up here too, so the name follows from the number even if the
// caller had set another.
void World::define(platform::ObjectType type) {
    type.name = object_name(type.id);
    runtime.stage.define(std::move(type));
}

void World::create_shared(ObjectId object, Vec2 position, int kind) {
    // The stage can answer null, and then there is nothing to sync.
    if (const platform::Instance* instance = runtime.stage.create(object, position)) {
        client.instances.orx_instance_sync(*instance, kind);
    }
}

// Defined out of line because the header only declares client::Client, and reaching its members
// needs the full type.
void World::allow_copies(ObjectId object) {
    client.instances.allow_copies(object);
}

}  // namespace world
