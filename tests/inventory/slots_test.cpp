/*
 * Checks the placement of units in the slots, first on a bare Slots value and then through a
 * running game with its save. The placement tests call inventory_add and inventory_add_behind
 * directly. The storage tests start a world from prepared save entries, let the game load them,
 * and read the same keys back to see what was kept, corrected or cleared.
 */
#include "inventory/slots.h"

#include <limits>

#include <gmock/gmock.h>

#include "games/loot.h"

namespace inventory {
namespace {

using testing::ElementsAre;
using world::Object;

constexpr ItemId leaf{2};
constexpr ItemId bone{3};

TEST(Placement, GoesToItsKindElseToTheFirstEmptySlot) {
    Slots slots;
    slots[0] = {bone, 1};
    // Counts left behind by emptied slots, or by a save, give no unit and take none.
    slots[1].item_stack = -4;
    slots[2].item_stack = 5;
    slots[8] = slots[9] = {ItemId{7}, 999};

    // Each slot of the kind gains the unit, not only the first, and 999 is no upper limit: both go
    // to 1000.
    inventory_add(slots, ItemId{7});
    EXPECT_EQ(slots[8].item_stack, 1000);
    EXPECT_EQ(slots[9].item_stack, 1000);
    EXPECT_TRUE(slots[1].empty());

    // Slot 1 is the first empty one in spite of its count of -4. The new count starts at 1 and is
    // not -4 + 1 = -3.
    inventory_add(slots, leaf);
    EXPECT_EQ(slots[1].item, leaf);
    EXPECT_EQ(slots[1].item_stack, 1);
    EXPECT_TRUE(slots[2].empty());

    inventory_add(slots, ItemId{4});
    EXPECT_EQ(slots[2].item, ItemId{4});
    EXPECT_EQ(slots[2].item_stack, 1);
}

TEST(Placement, FindsNoPlaceInAFullInventory) {
    Slots slots;
    slots.fill({bone, 1});
    inventory_add(slots, leaf);
    // FieldsAre needs one matcher for each field of a slot, so a new field in Slot needs another
    // entry here.
    EXPECT_THAT(slots, testing::Each(testing::FieldsAre(bone, 1, testing::_, testing::_)));
}

TEST(Placement, TakesThePlaceItWouldFindBehindTheUnitsAhead) {
    Slots slots;
    slots.fill({bone, 1});
    slots[2] = slots[5] = {};
    // Both leaves ahead would share slot 2, as they are of one kind, which leaves slot 5 to the
    // berry. The units ahead are only reckoned with and never stored, so slot 2 stays empty.
    const ItemId ahead[] = {leaf, leaf};
    const ItemId berry{4};

    EXPECT_TRUE(inventory_add_behind(slots, berry, ahead));
    EXPECT_TRUE(slots[2].empty());
    EXPECT_EQ(slots[5].item, berry);
    EXPECT_EQ(slots[5].item_stack, 1);

    // Slot 2 is spoken for by the leaves and slot 5 now holds the berry, so a third kind is
    // refused and the slots stay as they were.
    EXPECT_FALSE(inventory_add_behind(slots, ItemId{7}, ahead));
    EXPECT_TRUE(slots[2].empty());
    // One of its own kind ahead opens the slot that it joins.
    EXPECT_TRUE(inventory_add_behind(slots, leaf, ahead));
    EXPECT_EQ(slots[2].item, leaf);
    EXPECT_EQ(slots[2].item_stack, 1);
}

struct Storage : testing::Test, games::SoloGame {
    /// Kind, count, object and icon.
    std::vector<base::Value> stored(int slot) {
        std::vector<base::Value> values;
        // The keys count from 1: stored(1) reads what the game holds in slot 0.
        for (const std::string prefix : {"Slot", "Stack", "Object", "Sprite"}) {
            values.push_back(saved("Items", prefix + std::to_string(slot)));
        }
        return values;
    }
};

TEST_F(Storage, SlotsLoadPutThemselvesInOrderAndAreSavedBack) {
    enter_world({
        {"Items>Slot1", 8},
        {"Items>Stack1", 3},
        {"Items>Object1", 20},
        {"Items>Slot3", 12},
        {"Items>Stack3", 0},
        {"Items>Slot4", 31},
        {"Items>Stack4", 5},
        {"Items>Sprite4", 9000},
        {"Items>Slot5", "leaf"},
        {"Items>Stack5", std::numeric_limits<double>::infinity()},
        {"Items>Object5", "62"},
        {"Items>Slot6", 2.4},
        {"Items>Stack6", 3.7},
    });
    tap(platform::Key::i);

    // The object and the icon follow from the kind, whatever the save says: kind 8 gives object 60
    // + 8 = 68 and icon 100, in place of the saved 20.
    EXPECT_THAT(stored(1), ElementsAre(8, 3, 68, 100));
    // A count of 0 clears the kind, while the object and icon of kind 12 remain.
    EXPECT_THAT(stored(3), ElementsAre(-1, 0, 72, 110));
    // Kind 31 lies beyond the known kinds, which end at 30. Its entries are kept as saved, with no
    // object made up for it.
    EXPECT_THAT(stored(4), ElementsAre(31, 5, -1, 9000));
    EXPECT_THAT(stored(5), ElementsAre(-1, 0, -1, -1));
    // Kinds are whole numbers, and so are counts.
    EXPECT_THAT(stored(6), ElementsAre(2, 3, 62, 99));
    EXPECT_THAT(stored(14), ElementsAre(-1, 0, -1, -1));
}

TEST_F(Storage, AFurtherUnitSendsOneKey) {
    enter_world({{"Items>Slot1", 2}, {"Items>Stack1", 1}});
    run(5);
    // Throws away what entering the world sent, so that only the added unit is counted below.
    line.take_sent();
    inventory_add(games::inventory_of(*this).slots, leaf);
    run(5);
    EXPECT_EQ(std::ranges::count(line.take_sent(), wire::MSG_INI_PLAYER_WRITE), 1);
}

TEST_F(Storage, ASaveCannotMakeATakeOutCreateAnythingButItsItem) {
    enter_world({
        {"Items>Slot1", 31},
        {"Items>Stack1", 5},
        {"Items>Object1", to_number(Object::player)},
        {"Items>Slot2", 32},
        {"Items>Stack2", 5},
        {"Items>Object2", to_number(Object::item_flying_scroll)},
        {"Items>Slot3", 33},
        {"Items>Stack3", 5},
        {"Items>Object3", -1e300},
        {"Items>Slot4", 2},
        {"Items>Stack4", -3},
        {"Items>Stack5", 5},
        {"Items>Object5", 62},
    });
    run(60);
    tap(platform::Key::i);
    // Counted after the window has opened, so that nothing the window itself creates can disturb
    // the comparison.
    const int instances = stage().count();
    // These five slots cover two unknown kinds with real objects, one with an object number out of
    // range, a negative count, and a count without a kind.
    for (std::size_t slot = 0; slot < 5; ++slot) {
        games::take_out(*this, slot);
        EXPECT_EQ(stage().count(), instances) << slot;
        games::let_go_at(*this, games::slot_point(*this, slot));
    }
    EXPECT_THAT(stored(1), ElementsAre(31, 5, 20, -1));
}

}  // namespace
}  // namespace inventory
