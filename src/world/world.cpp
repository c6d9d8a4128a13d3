#include "world/world.h"

#include "world/definitions.h"

namespace world {

World::World(platform::Runtime& runtime, client::Client& client)
    : runtime(runtime), client(client) {
    define_play_kit(*this);
}

void World::connect(InventoryLink& inventory, WindowsLink& windows) {
    inventory_ = &inventory;
    windows_ = &windows;
}

void World::define(platform::ObjectType type) {
    type.name = object_name(type.id);
    runtime.stage.define(std::move(type));
}

}  // namespace world
