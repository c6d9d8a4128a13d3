/*
 * Plays through the pickup of two items that fly to the player's side, a shield and a scroll, in a
 * solo game. The tests tell apart the moment an item is stored from the moment its instance is
 * gone: units() counts the first and arrives() waits for the second.
 */
#include <gtest/gtest.h>

#include "games/loot.h"
#include "world/hud/indicators.h"

namespace catalogue {
namespace {

using base::Vec2;
using platform::Key;
using platform::ObjectId;
using world::Object;

constexpr ObjectId shield = Object::item_old_shield;
constexpr ObjectId scroll = Object::item_flying_scroll;

struct Flying : testing::Test, games::SoloGame {
    Flying() { enter_arena(world::CharacterClass::paladin); }

    platform::Instance& lay(ObjectId object, Vec2 offset = {20, 0}) {
        return *stage().create(object, player().position + offset);
    }
    // An item has arrived once no instance of its type is left, so a test should have only one of
    // them lying about. False means that it was still there when the limit of 40 ran out.
    bool arrives(ObjectId object) {
        return run_until([&] { return count(object) == 0; }, 40);
    }
    double scrolls() { return games::units(*this, Object::item_torn_scroll); }
};

TEST_F(Flying, TheShieldIsStoredAtThePressAndChasesTheMovingBag) {
    const platform::Instance& item = lay(shield);
    click(item.position);
    // Already stored while the item is still in flight; the same count after the arrival shows
    // that it is not stored twice.
    EXPECT_EQ(games::units(*this, shield), 1);
    EXPECT_EQ(item.speed(), 30);
    EXPECT_EQ(item.image_alpha, 1);

    tap(Key::i);
    point_at(item.position);
    press_button();
    press(Key::s);
    EXPECT_TRUE(arrives(shield));
    EXPECT_EQ(games::units(*this, shield), 1);
    EXPECT_EQ(count(Object::loot_indicator), 0);
}

TEST_F(Flying, AShieldStaysUnderThePassingBagUntilItIsPickedUp) {
    stage().create(shield, the(Object::bag).position);
    // No click is made, so lying on the bag's own spot must not be enough to collect the shield.
    EXPECT_FALSE(arrives(shield));
}

TEST_F(Flying, AShieldPickedUpOffThePointerArrivesToo) {
    games::fill_slot(*this, 0, shield, 1);
    tap(Key::i);
    games::take_out(*this, 0);
    tap(Key::i);
    games::let_go_at(*this, player().position);
    click(player().position);
    EXPECT_TRUE(arrives(shield));
    EXPECT_EQ(games::units(*this, shield), 1);
}

TEST_F(Flying, TheScrollIsStoredOnArrivalAndSaysSoAtThePlayer) {
    const platform::Instance& item = lay(scroll);
    click(item.position);
    // The second click falls on a scroll that has already been clicked, and must not yield a
    // second unit.
    click(item.position);
    EXPECT_EQ(scrolls(), 0);
    ASSERT_TRUE(arrives(scroll));
    EXPECT_EQ(scrolls(), 1);
    const auto& text = the<world::LootIndicator>(Object::loot_indicator);
    EXPECT_EQ(text.loot, "You Got Torn Scroll");
    // The scroll lay 20 to the side, so this tells the player's place from the item's.
    EXPECT_EQ(text.position, player().position);
}

TEST_F(Flying, AFarScrollAnswersOnlyToAReleaseOverTheOpenWindow) {
    const platform::Instance& item = lay(scroll, {200, 0});
    click(item.position);
    // At 200 away, ten times the usual offset, the click alone does not bring the scroll in.
    EXPECT_FALSE(arrives(scroll));

    tap(Key::i);
    click(item.position);
    // With the window open the unit is there right after the click, without a wait for an arrival,
    // and no indicator is shown.
    EXPECT_EQ(scrolls(), 1);
    EXPECT_EQ(count(Object::loot_indicator), 0);
}

TEST_F(Flying, AScrollOnTheDropTargetMovesBesideThePlayerAndStaysWithTheRoom) {
    player().position += {0, 200};
    run(200);
    const platform::Instance& item = *stage().create(scroll, games::drop_point(*this));
    tap(Key::i);
    click(item.position);
    EXPECT_LT(distance(item.position, player().position), 23);

    teleport(world::room::rm_mid_town, {512, 384});
    // The scroll was moved but not stored, so leaving the room must not add it to the inventory.
    EXPECT_EQ(scrolls(), 0);
}

}  // namespace
}  // namespace catalogue
