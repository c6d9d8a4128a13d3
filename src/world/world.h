// What the game's objects share: the runtime, the online client, the character and the state of
// the controls. Each folder defines its object types here, and each instance is an `Actor` that is
// handed this world. Objects find one another by number, through the stage.
#pragma once

#include <memory>
#include <utility>

#include "client/instances.h"
#include "platform/runtime.h"
#include "world/character/sheet.h"
#include "world/fonts.h"
#include "world/hud/panels.h"
#include "world/hud/skill_switch.h"
#include "world/links.h"
#include "world/objects.h"
#include "world/resources.h"
#include "world/touch/sticks.h"

namespace client {
class Client;
}
namespace windows {
class WindowSet;
}

namespace world {

using base::Colour;
using base::Rect;
using base::Vec2;
using platform::Canvas;
using platform::Key;
using platform::ObjectId;
using platform::RoomId;
using platform::SpriteId;

class World : base::Pinned {
public:
    /// Defines the world's object types.
    World(platform::Runtime& runtime, client::Client& client, windows::WindowSet& window_set);
    /// Before the first frame.
    void connect(InventoryLink& inventory) { inventory_ = &inventory; }

    platform::Runtime& runtime;
    client::Client& client;
    windows::WindowSet& windows;

    CharacterSheet sheet;
    SpriteFonts fonts;
    Panels panels;
    SkillSwitch skill;
    Sticks sticks;
    /// The game-wide version number, which every client keeps writing to the service.
    double version = 1;

    InventoryLink& inventory() const { return *inventory_; }

    /// Null until the world is entered.
    platform::Instance* player() const { return runtime.stage.first(Object::player); }

    /// The room point at the view's top-left corner.
    Vec2 view_corner() const { return runtime.display.view().area.top_left(); }
    Vec2 overlay_size() const { return runtime.display.overlay_size().vec(); }

    /// Defines an object without behaviour. Its name follows from its number.
    void define(platform::ObjectType type);
    /// Defines an object whose instances are made as T(world, args...). The arguments are copied;
    /// pass a table's row as `std::cref(row)`.
    template <class T, class... Args>
    void define(platform::ObjectType type, const Args&... args) {
        type.make = [this, args...] { return platform::make_instance<T>(*this, args...); };
        define(std::move(type));
    }
    /// As `define`, for an object of which other clients may make copies here.
    template <class T, class... Args>
    void define_shareable(platform::ObjectType type, Args... args) {
        allow_copies(type.id);
        define<T>(std::move(type), args...);
    }

    /// Creates an instance and syncs it with that kind, such as `client::is_onetime`.
    void create_shared(ObjectId object, Vec2 position, int kind);

private:
    void allow_copies(ObjectId object);

    InventoryLink* inventory_ = nullptr;
};

/// An instance that lives in a world.
class Actor : public client::SharedInstance {
public:
    explicit Actor(World& world) : world_(world) {}

protected:
    World& world_;
};

}  // namespace world
