// The behaviour of every kind of item. Lying, it is picked up by a click, which stores its unit at
// once, and then only rises out of sight. Taken out of a slot, it hangs on the pointer until it is
// let go over the open window: on the drop target it lands beside the player, elsewhere it goes
// back. A release never throws a unit away: where the slots have no room for it, the item stays on
// the ground or on the pointer. A unit on the pointer keeps the place that it left: it is let go
// before a release stores what lies under it, and nothing else that comes in may take that place.
#pragma once

#include "inventory/loose_item.h"

namespace inventory {

class GroundItem : public LooseItem {
public:
    using LooseItem::LooseItem;

    void start_drag();
    /// Whatever hangs on the pointer goes back first, while the slot that it left is still free.
    static void let_go_every_unit_on_pointer(const Inventory& inventory);

    void on_left_pressed() override;
    void on_left_released() override;
    void on_global_left_released() override;
    void on_step() override;
    void on_room_end() override;

protected:
    /// One step of its way out of the room once it is picked up.
    virtual void depart();

private:
    void let_go_off_pointer();
    void let_go();
    /// With no room in the slots it stays as it is, on the ground or on the pointer.
    void put_back();
};

}  // namespace inventory
