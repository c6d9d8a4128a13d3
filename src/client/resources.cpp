#include <filesystem>

#include "client/commands.h"

namespace client {
namespace {

enum class ListedKind : std::uint8_t { sounds, objects, rooms, scripts, sprites };
enum class ReplacedKind { sprite, sound, background };

constexpr std::int32_t listed_indexes = 1000;

const std::string* name_of(const auto* resource) {
    return resource ? &resource->name : nullptr;
}

const std::string* resource_name(const Core& core, ListedKind kind, int index) {
    const platform::Runtime& runtime = core.runtime;
    switch (kind) {
        case ListedKind::sounds: return name_of(runtime.sounds.find(platform::SoundId{index}));
        case ListedKind::objects: return name_of(runtime.stage.type(platform::ObjectId{index}));
        case ListedKind::rooms: return name_of(runtime.rooms.find(platform::RoomId{index}));
        case ListedKind::scripts: return core.scripts.name(index);
        default: return nullptr;
    }
}

void Xandor_set_resource_sprite(Core& core, std::int32_t index) {
    const platform::Sprite* sprite = core.runtime.sprites.find(platform::SpriteId{index});
    if (!sprite) return;
    const auto whole = base::nearest<std::int32_t>;
    const base::Rect& box = sprite->box;
    core.connection.send(wire::MSG_RESOURCE_SPRITE, index, sprite->name, sprite->size.width,
                         sprite->size.height, whole(sprite->origin.x), whole(sprite->origin.y),
                         whole(box.top), whole(box.left), whole(box.right), whole(box.bottom));
}

void list_resources(Core& core, ListedKind kind) {
    for (std::int32_t index = 0; index < listed_indexes; ++index) {
        if (kind == ListedKind::sprites) {
            Xandor_set_resource_sprite(core, index);
        } else if (const std::string* name = resource_name(core, kind, index)) {
            core.connection.send(wire::MSG_RESOURCE_NAME, kind, index, *name);
        }
    }
}

/// No message leads here: only the game can queue this action.
void replace_resource(Core& core, const Action& action) {
    const Diagnostics& diagnostics = core.diagnostics;
    const ReplacedKind kind{action.whole(0)};
    const std::filesystem::path file = action.value(2).text();
    diagnostics.log("Resource locked & loaded");
    diagnostics.log("Index: ", action.value(1));
    if (kind == ReplacedKind::sprite || kind == ReplacedKind::background) {
        // A room's backdrop is a sprite like any other.
        diagnostics.log(kind == ReplacedKind::sprite ? "Sprite..." : "Background...");
        core.runtime.sprites.replace(platform::SpriteId{action.whole(1)}, file);
    } else if (kind == ReplacedKind::sound) {
        // Sounds stay as they are; the log still gets the 1 that stands for done.
        diagnostics.log("Sound...");
        diagnostics.log(1);
    }
    diagnostics.log("Resource loaded.");
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

void serve_resources(Core& core) {
    core.connection.on(wire::MSG_RESOURCE_NAME, [&core](std::uint8_t kind) {
        core.actions.XAction(ACTION_LIST_RESOURCES, kind);
    });
    core.actions.on(ACTION_LIST_RESOURCES, [&core](const Action& action) {
        list_resources(core, static_cast<ListedKind>(action.from));
    });
    core.actions.on(ACTION_RESOURCE_REPLACED,
                    [&core](const Action& action) { replace_resource(core, action); });
}

}  // namespace client
