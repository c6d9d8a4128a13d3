/*
 * Works the inventory with random input and checks after every frame that no unit has appeared or
 * vanished. Each turn may move the pointer, toggle the button, press a key or change rooms, and
 * then runs one frame. Units are counted over the slots and the items in the room. Counters record
 * whether the rarer situations came up, so that the test cannot pass without having met them.
 */
#include <gtest/gtest.h>

#include "games/loot.h"
#include "inventory/ground_item.h"

namespace inventory {
namespace {

using base::Vec2;
using platform::Key;
using platform::ObjectId;
using world::Object;

constexpr ObjectId kinds[] = {Object::item_leaf, Object::item_bone, Object::item_bat_wing,
                              Object::item_opal, Object::item_old_shield};
constexpr double units_each = 3;

struct RandomHands : testing::Test, games::SoloGame {
    // The fixed seed makes the sequence of rolls repeatable, so a failing turn can be reached
    // again.
    platform::Random dice{2024, clock};
    bool button_down = false;
    int drags_through_a_door = 0;
    int seen_lying = 0;
    int seen_departing = 0;

    void for_each_item(auto&& visit) {
        for (const ObjectId kind : kinds) stage().for_each<GroundItem>(kind, visit);
    }

    /// In the slots, on the pointer and on the ground.
    double all_units(ObjectId kind) {
        double sum = games::units(*this, kind);
        // Each item outside the slots is one unit. One that is picked up is already in a slot
        // while its instance departs, and would count twice.
        stage().for_each<GroundItem>(kind, [&](GroundItem& item) { sum += !item.picked_up(); });
        return sum;
    }

    Vec2 somewhere() {
        // The drop point is listed twice to make drops more likely: with no items about, it is 2
        // of 5 spots. The low slots, where the kinds start out, are favoured likewise.
        std::vector<Vec2> spots{games::drop_point(*this), games::drop_point(*this),
                                games::slot_point(*this, dice.integer(0, 5)),
                                games::slot_point(*this, dice.integer(0, 13)), player().position};
        for_each_item([&](GroundItem& item) { spots.push_back(item.position); });
        return spots[dice.integer(0, static_cast<int>(spots.size()) - 1)];
    }

    /// What lies on the ground is left behind with the room, so the player takes it along first.
    void change_room() {
        for_each_item([&](GroundItem& item) {
            if (item.is_dragged()) ++drags_through_a_door;
            // A dragged item is left to the game, to test that it survives the door. A picked up
            // one is in the slots already, and adding it would make a unit.
            if (item.is_dragged() || item.picked_up()) return;
            inventory_add(games::inventory_of(*this).slots, item_id_of(item.object()));
            item.destroy();
        });
        const bool in_arena = room() == world::room::rm_pvp_room;
        teleport(in_arena ? world::room::rm_mid_town : world::room::rm_pvp_room, {512, 384});
    }

    void act() {
        // Of 100 rolls, 0 to 44 point and toggle the button, 45 to 69 only point, 70 to 79 press
        // I, 80 presses C, 81 and 82 press Escape, and 99 changes rooms. The rest let a frame
        // pass.
        const int roll = dice.integer(0, 99);
        if (roll < 70) point_at(somewhere());
        if (roll < 45) (button_down = !button_down) ? press_button() : release_button();
        if (roll >= 70 && roll < 80) tap(Key::i);
        if (roll >= 80 && roll < 83) tap(roll == 80 ? Key::c : Key::escape);
        if (roll == 99) change_room();
        run();
    }
};

TEST_F(RandomHands, NeitherMakeNorLoseAUnit) {
    enter_arena(world::CharacterClass::none);
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        games::fill_slot(*this, i, kinds[i], units_each);
    }

    for (int turn = 0; turn < 10'000; ++turn) {
        act();
        // Checked for each kind, so a loss in one cannot be hidden by a gain in another.
        for (const ObjectId kind : kinds) ASSERT_EQ(all_units(kind), units_each) << "turn " << turn;
        for_each_item([&](GroundItem& item) {
            seen_departing += item.picked_up();
            seen_lying += !item.picked_up() && !item.is_dragged();
        });
    }
    // Without these, a run in which no item ever left the slots would pass as well.
    EXPECT_GT(drags_through_a_door, 0);
    EXPECT_GT(seen_lying, 0);
    EXPECT_GT(seen_departing, 0);
}

}  // namespace
}  // namespace inventory
