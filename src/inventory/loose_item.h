// One unit of loot outside the slots. This is what all such things have in common: how they float
// and show their name, and how near the player, the drop target and the bag are.
#pragma once

#include "inventory/inventory.h"

namespace inventory {

class LooseItem : public world::Actor {
public:
    LooseItem(world::World& world, Inventory& inventory, const ItemKind& kind)
        : Actor(world), inventory_(inventory), kind_(kind) {}

    /// Whether it has left the ground for the bag.
    bool picked_up() const { return transfer_; }
    bool is_dragged() const { return drag_; }
    bool shows_name() const { return show_name_; }

    void on_create() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;

protected:
    /// With the window closed and the player near.
    bool can_be_picked_up() const;
    bool is_on_drop_target() const;
    base::Vec2 place_beside_player() const;

    /// Aims anew at the bag, which moves with the view.
    void fly_to_bag();
    /// False when the slots have no room for it. A unit on the pointer keeps its claim on them
    /// until it is let go, so what comes in meanwhile never takes the place it left.
    bool store_unit();

    Inventory& inventory_;
    const ItemKind& kind_;
    /// It hangs on the pointer.
    bool drag_ = false;
    bool transfer_ = false;

private:
    bool is_near_cursor() const;

    /// The phase of the bobbing.
    double r_ = 0;
    /// Of the lying item, which pops up to its size in its first step.
    double scale_ = 0.5;
    bool show_name_ = false;
};

}  // namespace inventory
