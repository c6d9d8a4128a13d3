// The two items that fly into the bag when they are picked up. Both collide with the bag alone.
#pragma once

#include "inventory/ground_item.h"

namespace catalogue {

/// A ground item like any other, but for its way out.
class OldShield final : public inventory::GroundItem {
public:
    using GroundItem::GroundItem;

    void on_collision(Instance& bag) override;

private:
    void depart() override;
};

/// A torn scroll that only a room places. It is never dragged or shared, and its unit is stored
/// when it arrives, not when it is clicked. Let go over with no room in the slots, it stays.
class FlyingScroll final : public inventory::LooseItem {
public:
    using LooseItem::LooseItem;

    void on_left_pressed() override;
    void on_left_released() override;
    void on_step() override;
    void on_collision(Instance& bag) override;
};

}  // namespace catalogue
