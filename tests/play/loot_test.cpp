/*
 * Plays two members of one party, one of them with the touch setup, and checks that units of items
 * are neither lost nor doubled on their way between slots, pointer, ground and service. The
 * fixture puts both into the same town, and its helpers wait until both see the same number of an
 * item or let one of them collect it. The TakeOut cases end a drag in several ways around a press
 * by the other player and add up the units wherever they are. The remaining tests pay for rings
 * with exact amounts and log out with a unit still on the pointer.
 */
#include "games/loot.h"

#include <gmock/gmock.h>

#include "games/party.h"
#include "inventory/ground_item.h"

namespace world {
namespace {

using games::Member;
using games::units;

struct Loot : testing::Test {
    // Must stay declared before the two references, because members are initialised in order of
    // declaration and both are made by party.join.
    games::Party party;
    Member& ann = party.join("Annika");
    Member& bob = party.join("Bobbie", games::touch());

    Loot() {
        for (Member* member : {&ann, &bob}) {
            member->sheet().character = CharacterClass::archer;
            member->teleport(room::rm_mid_town, {512, 384});
        }
        ann.run(5);
    }

    bool both_see(ObjectId item, int count) {
        // Only ann is told to run, yet the condition waits for bob's count too, so this relies on
        // her run letting his game catch up.
        return ann.run_until([&] { return ann.count(item) == count && bob.count(item) == count; });
    }
    static void pick_up(Member& member, ObjectId item) {
        member.player().position = member.the(item).position;
        member.run(60);
        member.click(member.the(item).position);
    }
};

TEST_F(Loot, DropsForBothAndVanishesForBoth) {
    ann.sheet().pow = ann.sheet().bspeed = 300;
    // From the fixture's (512, 384) this is (572, 384), the one point where she keeps aiming and
    // where new bats are placed.
    const Vec2 target = ann.player().position + Vec2{60, 0};
    ann.point_at(target);
    ann.press_button();
    ASSERT_TRUE(ann.run_until(
        [&] {
            // Checked first, so no further bat is placed once a wing lies there. Until then each
            // killed bat is replaced, because a single kill need not drop a wing.
            if (ann.count(Object::item_bat_wing) > 0) return true;
            if (ann.count(Object::bat) == 0) ann.stage().create(Object::bat)->position = target;
            return false;
        },
        3000));
    ann.release_button();
    ASSERT_TRUE(both_see(Object::item_bat_wing, 1));

    ann.stage().destroy_all(Object::item_bat_tongue);
    pick_up(bob, Object::item_bat_wing);
    EXPECT_TRUE(both_see(Object::item_bat_wing, 0));
    EXPECT_EQ(units(bob, Object::item_bat_wing), 1);
    EXPECT_EQ(units(ann, Object::item_bat_wing), 0);
}

TEST_F(Loot, ReachesTheOtherPlayerOnlyOnceItIsDropped) {
    const ObjectId shield = Object::item_old_shield;
    games::fill_slot(ann, 2, shield, 2);
    ann.tap(Key::i);
    games::take_out(ann, 2);
    ann.run(10);
    // One of the two shields is on ann's pointer now, and bob must not see it yet. After the drop
    // and his pick-up the two units are split one and one.
    EXPECT_EQ(bob.count(shield), 0);

    games::let_go_at(ann, games::drop_point(ann));
    ASSERT_TRUE(both_see(shield, 1));
    EXPECT_LT(distance(bob.the(shield).position, ann.player().position), 24);
    pick_up(bob, shield);
    EXPECT_TRUE(both_see(shield, 0));
    EXPECT_EQ(units(ann, shield), 1);
    EXPECT_EQ(units(bob, shield), 1);
}

/// How Annika's drag of a unit out of her third slot ends.
enum class Ending { put_back, drop, room_change, quit };
// In the order of Ending, since name_of uses the enumerator's value as the index; a new ending
// needs its name at the same position.
constexpr std::string_view ending_names[] = {"PutBack", "Drop", "RoomChange", "Quit"};

/// Bobbie stands where the unit was taken out, and presses there before the drag ends or after.
struct TakeOut : Loot, testing::WithParamInterface<std::tuple<Ending, bool>> {
    static constexpr ObjectId bone = Object::item_bone;

    void end_drag(Ending ending) {
        switch (ending) {
            // Slot 9 is not the slot 2 that the unit came from, so this also moves it.
            case Ending::put_back: return games::let_go_at(ann, games::slot_point(ann, 9));
            case Ending::drop: return games::let_go_at(ann, games::drop_point(ann));
            case Ending::room_change: return ann.teleport(room::rm_upper_town, {512, 672});
            // After this ann's game is over, so units_of_ann must log her in again before it can
            // count.
            case Ending::quit: return party.leave(ann);
        }
    }
    /// Annika's, also once she has left.
    double units_of_ann(Ending ending) {
        if (ending != Ending::quit) return units(ann, bone);
        Member& back = party.start("Annika");
        back.log_in();
        return units(back, bone);
    }
    /// Bobbie sees every unit that lies anywhere in the room.
    int lying_for_bob() {
        int lying = 0;
        // An item that is already picked up can still exist in the room; it adds 0 here, so it is
        // not counted both on the ground and in a slot.
        bob.stage().for_each<inventory::GroundItem>(
            bone, [&](const inventory::GroundItem& item) { lying += !item.picked_up(); });
        return lying;
    }
};

TEST_P(TakeOut, NeitherMakesNorLosesAUnit) {
    const auto [ending, bob_presses_first] = GetParam();
    games::fill_slot(ann, 2, bone, 2);
    ann.tap(Key::i);
    // Worked out while ann is still there, because after Ending::quit she can no longer be asked
    // for it.
    const Vec2 spot = games::slot_point(ann, 2);
    games::take_out(ann, 2);
    bob.player().position = spot;
    bob.run(60);

    // Exactly one of the two clicks happens, on either side of end_drag, with time to run before
    // and after it.
    if (bob_presses_first) bob.click(spot);
    end_drag(ending);
    bob.run(60);
    if (!bob_presses_first) bob.click(spot);
    bob.run(60);
    // Two units went in, so two must come out. Putting back gives 2 + 0 + 0; after a drop ann
    // keeps 1 and the other lies on the ground or is bob's.
    EXPECT_EQ(units_of_ann(ending) + units(bob, bone) + lying_for_bob(), 2);
}

std::string name_of(const testing::TestParamInfo<TakeOut::ParamType>& info) {
    const auto [ending, before] = info.param;
    // Gives names such as QuitPressedAfter. They must differ for each of the 4 x 2 cases, as
    // GoogleTest rejects duplicates.
    return std::string(ending_names[static_cast<int>(ending)]) +
           (before ? "PressedBefore" : "PressedAfter");
}

INSTANTIATE_TEST_SUITE_P(EachEnding, TakeOut,
                         testing::Combine(testing::Values(Ending::put_back, Ending::drop,
                                                          Ending::room_change, Ending::quit),
                                          testing::Bool()),
                         name_of);

TEST_F(Loot, BuysEachRingForItsBonus) {
    struct Purchase {
        ObjectId button;
        std::vector<Ingredient> price;
        std::array<double, 5> pow_spd_crit_hp_mana;
    };
    // Bought in this order by the same player, and each row holds the totals after that purchase.
    // They do not add up from ring to ring: maxhp is 400 after the angel ring and 250 after the
    // nature ring.
    const Purchase purchases[] = {
        {Object::buy_silver_ring,
         {{Object::item_bat_tongue, 20}, {Object::item_bat_wing, 10}},
         {24, 1, 5, 100, 38}},
        {Object::buy_ore_ring, {{Object::item_bat_wing, 30}}, {14, 2, 5, 100, 38}},
        {Object::buy_angel_ring,
         {{Object::item_garlet, 10}, {Object::item_leaf, 50}},
         {12, 0, 0, 400, 38}},
        {Object::buy_nature_ring,
         {{Object::item_clover, 100}, {Object::item_pou, 150}},
         {12, 0, 0, 250, 88}},
    };
    for (Member* member : {&ann, &bob}) {
        member->teleport(room::rm_upper_town, {512, 600});
        for (const Purchase& purchase : purchases) {
            std::size_t slot = 0;
            for (const Ingredient& part : purchase.price) {
                // Each ingredient gets its own slot from 0 up, in exactly the amount of the price,
                // so the purchase must leave 0 units of each.
                games::fill_slot(*member, slot++, part.item, part.amount);
            }
            const Vec2 button = member->the(purchase.button).position;
            ASSERT_TRUE(member->walk_to(button));
            member->run(60);
            member->click(button);

            const CharacterSheet& s = member->sheet();
            EXPECT_EQ((std::array{s.total_pow, s.total_spd, s.total_crit, s.total_maxhp,
                                  s.total_maxmana}),
                      purchase.pow_spd_crit_hp_mana);
            for (const Ingredient& part : purchase.price) EXPECT_EQ(units(*member, part.item), 0);
        }
    }
}

TEST_F(Loot, SurvivesALogoutEvenOnThePointer) {
    games::fill_slot(ann, 0, Object::item_opal, 1);
    games::fill_slot(ann, 13, Object::item_leaf, 1000);
    ann.tap(Key::i);
    games::take_out(ann, 0);
    ann.run(5);
    // Shows that the opal has left the slots and is on the pointer, without which the logout would
    // not test that case.
    ASSERT_EQ(units(ann, Object::item_opal), 0);
    party.leave(ann);

    Member& back = party.start("Annika");
    back.log_in();
    EXPECT_EQ(units(back, Object::item_opal), 1);
    EXPECT_EQ(games::inventory_of(back).slots[13].item_stack, 1000);
    // Together with the check of slot 13, this rules out a second stack of leaves in another slot.
    EXPECT_EQ(units(back, Object::item_leaf), 1000);
    EXPECT_EQ(units(bob, Object::item_leaf), 0);
}

}  // namespace
}  // namespace world
