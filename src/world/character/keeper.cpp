#include "world/character/keeper.h"

#include <algorithm>

#include "client/client.h"
#include "world/character/equipment.h"
#include "world/character/save.h"
#include "world/definitions.h"
#include "world/world.h"

namespace world {
namespace {

class Keeper final : public Actor {
public:
    using Actor::Actor;

    /// The bonuses and the totals come with the first step.
    void on_create() override { world_.sheet = load_sheet(world_.client.storage); }

    void on_key_held(Key key) override {
        if (key < Key::numpad2 || key > Key::numpad4) return;
        if (world_.client.self.orx_self_admin_rights() == 0) return;
        world_.version = static_cast<int>(key) - static_cast<int>(Key::numpad0);
    }

    void on_step() override {
        CharacterSheet& sheet = world_.sheet;
        if (sheet.level_up()) {
            world_.create_shared(Object::fx_level_up, world_.player()->position,
                                 client::is_onetime);
        }
        apply_equipment(sheet);
        sheet.compute_totals();
        save_progress(world_);
        sheet.lvl = std::min(sheet.lvl, max_level);
    }
};

}  // namespace

void save_progress(World& world) {
    const platform::Rooms& rooms = world.runtime.rooms;
    const platform::Instance* player = world.player();
    // While a change of room waits, the player already stands at its place in the next one.
    if (!player || rooms.is_changing()) return;
    client::Client& client = world.client;
    save_game_database(client.storage, world.sheet, {rooms.current(), player->position});
    // Without a connection this write would end the game before the player is told why.
    if (client.connection.orx_info_isconnected()) save_version(client.storage, world.version);
    world.inventory().save_inventory_database();
}

void define_keeper(World& world) {
    world.define<Keeper>({.id = Object::GLOBAL, .visible = false, .persistent = true});
}

}  // namespace world
