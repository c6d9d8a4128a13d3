/*
 * Lifts pebbles with the pointer in a small made-up room and checks when a box takes them in and
 * gives them out. The key i switches between the running game and the pause, and the box works
 * only in the pause. Pebbles on the stage are counted after each carry, so a stored one shows as
 * missing.
 */
#include <gmock/gmock.h>

#include "games/fixture_arena.h"
#include "games/loot.h"

namespace inventory {
namespace {

using base::Vec2;
using platform::Key;
using platform::ObjectId;
using world::Object;

constexpr ObjectId pebble{300};
// Both pebbles lie on this one spot, so a press meets two and has to choose one.
constexpr Vec2 heap{800, 450};

const platform::Assets& fixture() {
    static const platform::Assets assets = games::arena_with(
        {{"game_controller"}, {"inventory_box", {0, 160}}, {"pebble", heap}, {"pebble", heap}});
    return assets;
}

struct CursorHolding : testing::Test, games::SoloGame {
    CursorHolding() : SoloGame({}, fixture()) {
        holding.define_liftable(
            {.id = pebble, .name = "pebble", .sprite = world::sprite::spr_rock});
        enter_arena(world::CharacterClass::paladin);
    }

    // Worked out anew on each call, since the box stands at a fixed place in the view and not in
    // the room.
    Vec2 box() { return world().view_corner() + Vec2{270, 300}; }
    void grab(Vec2 point) {
        point_at(point);
        press_button();
        run();
    }
    void carry(Vec2 from, Vec2 to) {
        grab(from);
        games::let_go_at(*this, to);
    }

    Holding& holding = games::inventory_of(*this).holding;
};

TEST_F(CursorHolding, APressLiftsOneObjectAndTheReleaseSharesIt) {
    grab(heap);
    EXPECT_EQ(holding.item, pebble);
    EXPECT_EQ(count(Object::item_parent), 1);

    // While the game runs, a box is as good as none.
    games::let_go_at(*this, box());
    EXPECT_EQ(holding.item, ObjectId::none);
    EXPECT_EQ(count(pebble), 2);
    EXPECT_EQ(client().instances.Xandor_instanceN(), 1);
}

TEST_F(CursorHolding, ABoxKeepsOneTypeAndGivesItOnlyInThePause) {
    tap(Key::i);
    carry(heap, box());
    EXPECT_EQ(count(pebble), 1);
    // The box holds a pebble already, so this second one stays on the stage.
    carry(heap, box());
    EXPECT_EQ(count(pebble), 1);
    // With no pebble left outside, any that appears later must come out of the box.
    stage().destroy_all(pebble);

    tap(Key::i);
    carry(box(), heap);
    EXPECT_EQ(count(pebble), 0);
    tap(Key::i);
    carry(box(), heap);
    // The first carry emptied the box, so this one finds nothing and the count stays at 1.
    carry(box(), heap);
    EXPECT_EQ(count(pebble), 1);
}

TEST_F(CursorHolding, LiftingAnObjectOffAFullBoxLosesNeither) {
    tap(Key::i);
    carry(heap, box());
    // This pebble ends up lying on the full box, so one press point covers both a lying and a
    // stored one. Two carries must bring out both.
    carry(heap, box());
    carry(box(), heap);
    carry(box(), heap);
    EXPECT_EQ(count(pebble), 2);
}

TEST_F(CursorHolding, TheExampleEffectOnlyShowsAMessage) {
    example_leaf(current_runtime().dialogs);
    EXPECT_THAT(dialogs.messages, testing::ElementsAre(testing::StartsWith("You used a Item")));
}

}  // namespace
}  // namespace inventory
