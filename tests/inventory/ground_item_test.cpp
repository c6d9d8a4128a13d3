/*
 * Plays a solo game by pointer and key input and follows single units of items between the ground,
 * the pointer and the inventory slots. The fixture enters the arena, and its helpers lay items
 * beside the player or fill slots before the key i opens the window. The checks compare two
 * counts: leaves() and games::units() for what the slots hold, count() for what exists on the
 * stage. A unit taken out of a slot moves from the first count to the second, so the two together
 * show a lost or doubled unit.
 */
#include "inventory/ground_item.h"

#include <gmock/gmock.h>

#include "games/loot.h"

namespace inventory {
namespace {

using base::Vec2;
using games::drop_point;
using games::let_go_at;
using games::slot_point;
using games::take_out;
using platform::Key;
using platform::ObjectId;
using world::Object;

constexpr ObjectId leaf = Object::item_leaf;

struct Items : testing::Test, games::SoloGame {
    explicit Items(const support::RigSetup& setup = {}) : SoloGame(setup) {
        enter_arena(world::CharacterClass::paladin);
    }

    /// With that gap between its box and the player's.
    GroundItem& lay(ObjectId object, double gap = 0) {
        auto& item = *stage().create<GroundItem>(object, player().position);
        // The item starts at the player's own position and is shifted by the distance between the
        // two box edges. With the player's right edge at 516, the item's left edge at 492 and a
        // gap of 30, it moves by 54 and its left edge ends at 546.
        item.position.x += player().box().right - item.box().left + gap;
        return item;
    }
    void open_with(std::size_t slot, double leaves) {
        games::fill_slot(*this, slot, leaf, leaves);
        // The same key closes an open window, so call this only while the window is closed.
        tap(Key::i);
    }
    /// With other kinds than leaves.
    void fill_all_but_the_first() {
        for (std::size_t slot = 1; slot < slot_count; ++slot) {
            // Slot 1 gets object 64, slot 2 object 65 and so on. No kind appears twice, and slot 0
            // stays the only place for a further kind.
            games::fill_slot(*this, slot, ObjectId{63 + static_cast<int>(slot)}, 1);
        }
    }
    double leaves() { return games::units(*this, leaf); }
    // Takes the sent messages off the line after two steps, so a second call in a test reports
    // only what went out since the first.
    bool shares() {
        run(2);
        return std::ranges::count(line.take_sent(), wire::MSG_INSTANCE_EXT) > 0;
    }
};

TEST_F(Items, AreWithinReachBelow30Pixels) {
    // The bound is strict: a gap of exactly 30 is out of reach, 29.9 is not. The refused item is a
    // bone because it keeps lying there and must not mix with the count of leaves.
    click(lay(Object::item_bone, 30).position);
    EXPECT_EQ(games::units(*this, Object::item_bone), 0);
    click(lay(leaf, 29.9).position);
    EXPECT_EQ(leaves(), 1);
}

TEST_F(Items, APickedUpItemRisesAndGivesNoSecondUnit) {
    const GroundItem& item = lay(leaf);
    const double start = item.position.y;
    click(item.position);
    click(item.position);
    tap(Key::i);
    // The item has begun to rise, so the click follows it a little upwards. The window is open
    // here, which lets a click collect lying items from any distance, and a picked up item must
    // refuse that as well.
    click(item.position + Vec2{0, -4});
    EXPECT_EQ(leaves(), 1);

    run(17);
    EXPECT_EQ(item.position.y, start - 150);
    // This step removes the item from the stage, so the reference must not be read after it.
    run();
    EXPECT_EQ(count(leaf), 0);
    EXPECT_EQ(leaves(), 1);
}

TEST_F(Items, TheNameShowsNearTheCursor) {
    const GroundItem& item = lay(leaf);
    point_at(item.position);
    run(2);
    EXPECT_TRUE(item.shows_name());
    point_at(item.position + Vec2{30, 0});
    run(2);
    EXPECT_FALSE(item.shows_name());
}

/// Where the room places the first instance of the object.
Vec2 placed(world::RoomId room, std::string_view object) {
    const auto& placements = support::game_assets().rooms.at(to_number(room)).placements;
    // The result of the search is dereferenced at once, so the object must have a placement in
    // that room.
    return std::ranges::find(placements, object, &platform::Placement::object)->position;
}

// A passage is taken after every step, and the room that it leads to is drawn in that frame: there
// the name shows by where that picture puts the pointer, not where it stood in the room before.
TEST_F(Items, BeyondAPassageTheNameShowsByThePointerOfTheNewRoom) {
    const Vec2 apple = placed(world::room::rm_mid_town, "item_apple");
    Vec2 corner_beyond;
    // The false round has to come first, because it is the one that finds out the view corner of
    // the new room. The true round subtracts that corner: an apple at (500, 400) under a corner at
    // (200, 100) is pointed at on the overlay at (300, 300).
    for (const bool over_it_beyond : {false, true}) {
        teleport(world::room::rm_pvp_room, {1200, 300});
        run(2);
        point_at_overlay(apple - (over_it_beyond ? corner_beyond : world().view_corner()));
        player().position = the(Object::passage_lower_pvp).position;
        run();
        ASSERT_EQ(room(), world::room::rm_mid_town);
        corner_beyond = world().view_corner();
        EXPECT_EQ(the<GroundItem>(Object::item_apple).shows_name(), over_it_beyond);
    }
}

TEST_F(Items, EverySlotHandsOutOneUnsharedUnitAndTakesItBack) {
    tap(Key::i);
    for (std::size_t slot = 0; slot < slot_count; ++slot) {
        // Clearing all slots keeps the rounds apart. Without it the units put back in one round
        // would add to the counts of the next.
        games::inventory_of(*this).slots = {};
        games::fill_slot(*this, slot, leaf, 2);
        take_out(*this, slot);
        EXPECT_EQ(leaves(), 1) << slot;
        EXPECT_FALSE(shares()) << slot;
        // The lower edge of the last slot is close to the drop target.
        let_go_at(*this, slot_point(*this, 13) + Vec2{0, 31});
        EXPECT_EQ(leaves(), 2) << slot;
        EXPECT_EQ(count(leaf), 0);
    }
}

TEST_F(Items, AnEmptiedSlotsUnitGoesBackToTheFirstEmptySlot) {
    open_with(5, 1);
    // The press takes the only unit out of slot 5, so by the release slots 0 to 5 are all empty
    // and the lowest index wins over the slot that the unit came from.
    click(slot_point(*this, 5));
    EXPECT_EQ(games::inventory_of(*this).slots[0].item, item_id_of(leaf));
    EXPECT_TRUE(games::inventory_of(*this).slots[5].empty());
}

TEST_F(Items, AJustFilledSlotHandsOutItsNewKind) {
    // A count of 0 leaves an empty slot that was last set up for a bone. The leaf added below must
    // replace everything the bone left there, or the slot would hand out a bone.
    games::fill_slot(*this, 0, Object::item_bone, 0);
    tap(Key::i);
    inventory_add(games::inventory_of(*this).slots, item_id_of(leaf));
    take_out(*this, 0);
    EXPECT_EQ(count(leaf), 1);
    EXPECT_EQ(count(Object::item_bone), 0);
}

TEST_F(Items, AUnitLetGoOnTheDropTargetLandsBesideThePlayerForAll) {
    open_with(0, 1);
    take_out(*this, 0);
    let_go_at(*this, drop_point(*this));
    EXPECT_TRUE(shares());
    EXPECT_EQ(leaves(), 0);
    ASSERT_EQ(count(leaf), 1);
    EXPECT_TRUE(base::Rect::around(player().position, {32, 32}).contains(the(leaf).position));
}

TEST_F(Items, AClosedWindowHandsOutNothingAndTakesNothingBack) {
    games::fill_slot(*this, 0, leaf, 2);
    click(slot_point(*this, 0));
    EXPECT_EQ(count(leaf), 0);

    tap(Key::i);
    take_out(*this, 0);
    tap(Key::escape);
    let_go_at(*this, player().position);
    run();
    EXPECT_EQ(leaves(), 1);
    EXPECT_LT(distance(the(leaf).position, player().position), 1);

    // Picked up off the pointer, it is not put back a second time with the room.
    click(player().position);
    // A unit on the pointer returns to the slots when its room ends. This one is stored already,
    // so the total must stay at 2 and not reach 3.
    teleport(world::room::rm_mid_town, {512, 384});
    EXPECT_EQ(leaves(), 2);
}

TEST_F(Items, WithTheWindowOpenAReleaseStoresALyingItemFromAfar) {
    tap(Key::i);
    // At a gap of 200 the item is far beyond the reach that holds while the window is closed.
    click(lay(leaf, 200).position);
    EXPECT_EQ(leaves(), 1);
    EXPECT_EQ(count(leaf), 0);
}

TEST_F(Items, AUnitLetGoOverAFarItemTakesBackItsSlotAndNothingIsLostForWantOfRoom) {
    fill_all_but_the_first();
    open_with(0, 1);
    const ObjectId bone = Object::item_bone;
    GroundItem& far_bone = lay(bone, 300);
    // Taking out the only leaf frees slot 0, the one place in the inventory. The release over the
    // bone could fill it with either item, and the unit on the pointer has to win.
    take_out(*this, 0);
    run();
    let_go_at(*this, far_bone.position);
    EXPECT_EQ(leaves(), 1);
    EXPECT_EQ(games::units(*this, bone), 0);
    ASSERT_EQ(count(bone), 1);
    EXPECT_FALSE(the<GroundItem>(bone).is_dragged());

    // With no room, a release leaves the lying item lying and the unit on the pointer there.
    click(far_bone.position);
    EXPECT_EQ(count(bone), 1);
    take_out(*this, 0);
    // Fills the slot that the leaf has just left, so the release over slot 6 finds no place for
    // it. The drop target needs no slot and therefore still accepts it.
    games::fill_slot(*this, 0, bone, 1);
    let_go_at(*this, slot_point(*this, 6));
    EXPECT_EQ(leaves(), 0);
    ASSERT_EQ(count(leaf), 1);
    EXPECT_TRUE(the<GroundItem>(leaf).is_dragged());
    click(drop_point(*this));
    ASSERT_EQ(count(leaf), 1);
    EXPECT_FALSE(the<GroundItem>(leaf).is_dragged());
}

/// What comes into the slots while a unit hangs on the pointer, the window open.
struct Road {
    std::string_view name;
    // A plain function pointer, so the lambdas in the table cannot capture and reach the game
    // through their argument.
    void (*meet)(Items& game);
};

struct OnThePointer : Items, testing::WithParamInterface<Road> {};

// Each road offers another item to the bag while slot 0, the place of the hanging leaf, is the
// only empty slot.
constexpr Road roads[] = {
    {"release_over_a_far_scroll",
     [](Items& game) {
         const platform::Instance& scroll = *game.stage().create(
             Object::item_flying_scroll, game.player().position + Vec2{300, 0});
         let_go_at(game, scroll.position);
         // With no room it stays where it lies, as a lying item does.
         EXPECT_EQ(game.count(Object::item_flying_scroll), 1);
     }},
    {"scroll_reaching_the_bag",
     [](Items& game) {
         game.stage().create(Object::item_flying_scroll, game.the(Object::bag).position);
         game.run();
         EXPECT_EQ(game.count(Object::item_flying_scroll), 0);
     }},
    {"pick_up_with_the_window_closed",
     [](Items& game) {
         game.tap(Key::escape);
         let_go_at(game, game.player().position + Vec2{200, 0});
         const GroundItem& bone = game.lay(Object::item_bone);
         game.point_at(bone.position);
         // The button stays down beyond the end of this road. The release comes with the let_go_at
         // of the test, after the window is open again.
         game.press_button();
         game.run();
         EXPECT_TRUE(bone.picked_up());
         game.tap(Key::i);
     }},
};

// GoogleTest finds this by the namespace of Road and prints the name of a failing parameter
// instead of its bytes.
void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

TEST_P(OnThePointer, AUnitKeepsTheSlotItLeftUntilItIsLetGo) {
    fill_all_but_the_first();
    open_with(0, 1);
    take_out(*this, 0);
    run();
    GetParam().meet(*this);
    // A road may have sent the leaf home already, and then nothing hangs on the pointer to be let
    // go.
    if (count(leaf) > 0) let_go_at(*this, slot_point(*this, 6));
    EXPECT_EQ(count(leaf), 0);
    teleport(world::room::rm_mid_town, {512, 384});
    const Slot& first = games::inventory_of(*this).slots[0];
    EXPECT_EQ(first.item, item_id_of(leaf));
    // A count of 1 shows that the leaf was neither lost to the other item nor stored twice, by the
    // release and by the end of the room.
    EXPECT_EQ(first.item_stack, 1);
}

INSTANTIATE_TEST_SUITE_P(Meeting, OnThePointer, testing::ValuesIn(roads),
                         [](const auto& road) { return std::string(road.param.name); });

TEST_F(Items, ADraggedUnitGoesBackWhenTheRoomEnds) {
    open_with(0, 1);
    take_out(*this, 0);
    teleport(world::room::rm_mid_town, {512, 384});
    EXPECT_EQ(leaves(), 1);
    // The keys in the save count from 1, so Stack1 belongs to slot 0.
    EXPECT_EQ(saved("Items", "Stack1").real(), 1);
}

struct TouchItems : Items {
    TouchItems() : Items(games::touch()) {}
};

TEST_F(TouchItems, AlwaysShowTheirNameAndFollowAFinger) {
    open_with(6, 1);
    take_out(*this, 6);
    run();
    EXPECT_TRUE(the<GroundItem>(leaf).shows_name());
    let_go_at(*this, drop_point(*this));
    EXPECT_TRUE(shares());
}

TEST_F(Items, EveryKindKeepsItselfOnEveryRoad) {
    // Icons of the kinds 0 to 8, which follow no formula. From kind 9 on the icon is 98 + kind:
    // 107 for kind 9, 128 for kind 30.
    constexpr int first_icons[] = {97, 98, 99, 101, 103, 104, 105, 106, 100};
    const Slot& slot = games::inventory_of(*this).slots[0];
    for (int kind = 0; kind <= 30; ++kind) {
        const ObjectId object{60 + kind};
        click(lay(object).position);
        EXPECT_EQ(slot.item, ItemId{kind});
        EXPECT_EQ(platform::to_number(slot.item_sprite), kind < 9 ? first_icons[kind] : 98 + kind);
        // The picked up item stays on the stage while it rises. Waiting for its end makes the
        // count of 1 below mean the dropped unit alone.
        ASSERT_TRUE(run_until([&] { return count(object) == 0; }));

        tap(Key::i);
        take_out(*this, 0);
        let_go_at(*this, drop_point(*this));
        tap(Key::i);
        EXPECT_EQ(count(object), 1);
        EXPECT_TRUE(slot.empty());
        // The dropped unit lies near the place of the next item and would otherwise still be there
        // for the next click.
        stage().destroy_all(object);
    }
}

}  // namespace
}  // namespace inventory
