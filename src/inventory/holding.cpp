/*
 * Lets the pointer carry one object at a time, as a type id in Holding::item and not as an
 * instance. Pressing a liftable destroys it and stores its id; pressing a box during the pause
 * takes the id out of the box. The controller's global release then empties the hand into a free
 * box, or creates the object anew in the world. The parts share the id and the pause state through
 * the Holding they refer to, so it has to outlive them.
 */
#include "inventory/holding.h"

#include <functional>
#include <utility>

#include "client/client.h"
#include "world/depths.h"

namespace inventory {
namespace {

using base::Vec2;
using platform::Canvas;
using platform::ObjectId;
using world::Object;

class HoldingPart : public world::Actor {
public:
    HoldingPart(world::World& world, Holding& holding) : Actor(world), holding_(holding) {}

protected:
    bool paused() const { return holding_.game_state == GameState::pause; }
    bool hand_is_free() const { return holding_.item == ObjectId::none; }

    void draw_type(Canvas& canvas, ObjectId object, Vec2 place) const {
        const platform::ObjectType* type = runtime().stage.type(object);
        if (type) canvas.draw_sprite(type->sprite, 0, place);
    }

    Holding& holding_;
};

class Liftable final : public HoldingPart {
public:
    using HoldingPart::HoldingPart;

    void on_step() override { depth = -position.y; }

    void on_left_pressed() override {
        // If several objects lie under one press, the first to handle it fills the hand, and the
        // others find it taken and stay.
        if (!hand_is_free()) return;
        holding_.item = object();
        destroy();
    }
};

class InventoryBox final : public HoldingPart {
public:
    using HoldingPart::HoldingPart;

    ObjectId item = ObjectId::none;

    void on_step() override { position = place(); }

    void on_left_pressed() override {
        // The hand holds `none` here, so the swap empties the box; with an empty box it changes
        // nothing.
        if (paused() && hand_is_free()) std::swap(item, holding_.item);
    }

    void on_draw(Canvas& canvas) override {
        if (!paused()) return;
        canvas.draw_sprite(sprite_index, 0, place());
        draw_type(canvas, item, place());
    }

private:
    // A start of (40, 0) with the view's corner at (100, 50) gives (410, 190).
    Vec2 place() const { return start_position() + world_.view_corner() + Vec2{270, 140}; }
};

class GameController final : public HoldingPart {
public:
    using HoldingPart::HoldingPart;

    void on_create() override {
        holding_.game_state = GameState::run;
        holding_.item = ObjectId::none;
        // With which it feels for a box under the pointer.
        mask = base::Rect{0, 0, 1, 1};
    }

    void on_key_pressed(platform::Key key) override {
        if (key != platform::Key::i) return;
        holding_.game_state = paused() ? GameState::run : GameState::pause;
    }

    void on_global_left_released() override {
        if (hand_is_free()) return;
        const ObjectId held = std::exchange(holding_.item, ObjectId::none);
        const Vec2 pointer = runtime().input.room_pointer();
        platform::Stage& stage = runtime().stage;

        auto* box =
            dynamic_cast<InventoryBox*>(stage.meeting(*this, pointer, Object::inventory_box));
        // A box keeps its place while the game runs, though it is not drawn then, so the pause has
        // to be asked for here too. Over a box that is already full, the object goes into the
        // world at the pointer.
        if (paused() && box && box->item == ObjectId::none) {
            box->item = held;
        } else {
            world_.create_shared(held, pointer, client::is_extended);
        }
    }

    void on_draw(Canvas& canvas) override {
        draw_type(canvas, holding_.item, runtime().input.room_pointer_to_draw());
    }
};

}  // namespace

Holding::Holding(world::World& world) : world_(world) {
    world.define<GameController>(
        {.id = Object::game_controller, .depth = world::depths::lifted_item}, std::ref(*this));
    world.define<InventoryBox>({.id = Object::inventory_box,
                                .sprite = world::sprite::slot_frame,
                                .depth = world::depths::panel_content},
                               std::ref(*this));
    world.define<Liftable>({.id = Object::item_parent}, std::ref(*this));
}

void Holding::define_liftable(platform::ObjectType type) {
    // The caller's own parent and maker are replaced. The id is read before `type` is moved into
    // the stage.
    type.parent = Object::item_parent;
    type.make = platform::maker<Liftable>(world_, *this);
    world_.client.instances.allow_copies(type.id);
    world_.runtime.stage.define(std::move(type));
}

void example_leaf(platform::Dialogs& dialogs) {
    dialogs.message(
        "You used a Item (Leaf) with Script/Effect!#This is useful for example restore HP.");
}

}  // namespace inventory
