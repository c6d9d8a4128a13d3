/*
 * Drives the ring shop through a simulated game: the player is placed at a figure or a button, a
 * button is clicked, and the notice, the inventory stacks and the worn accessory are compared. The
 * fixture enters the world and then the shop before each test, so tests start with no ring bought.
 * Clicks act on the live objects' positions, so a test has to place the player first and click
 * afterwards.
 */
#include <gmock/gmock.h>

#include "games/loot.h"
#include "world/hud/indicators.h"
#include "world/shop/showcase.h"

namespace world {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Shop : testing::Test, games::SoloGame {
    Shop() {
        enter_world({{"Character>char", 2}});
        enter_shop();
    }

    void enter_shop() { teleport(room::rm_upper_town, {512, 600}); }
    void stand_at(Vec2 point) {
        // The camera moves with the player, so that a button's room position is in view when it is
        // clicked.
        player().position = the(Object::camera).position = point;
        run(2);
    }
    void stand_between(ObjectId figure, ObjectId button) {
        stand_at((the(figure).position + the(button).position) / 2);
    }

    /// Gives the notice that the click brings.
    std::string click_on(ObjectId button) {
        // Old notices go first, so the text returned can only come from this click; an empty
        // string means that the click brought no notice.
        stage().destroy_all(Object::notice_indicator);
        click(the(button).position);
        return count(Object::notice_indicator) ? the<Banner>(Object::notice_indicator).text : "";
    }
    std::string buy(ObjectId button) {
        stand_at(the(button).position);
        return click_on(button);
    }

    std::vector<std::string> tooltip(ObjectId figure) {
        const auto lines = the<ShowcaseFigure>(figure).tooltip();
        return {lines.begin(), lines.end()};
    }
    void fill(std::size_t slot, ObjectId item, double amount) {
        games::fill_slot(*this, slot, item, amount);
    }
    double stack(std::size_t slot) { return games::inventory_of(*this).slots[slot].item_stack; }
};

TEST_F(Shop, AFigureTellsItsBonusesToAPlayerBesideIt) {
    EXPECT_THAT(tooltip(Object::equip_burning_boots), IsEmpty());
    stand_at(the(Object::equip_burning_boots).position);
    EXPECT_THAT(tooltip(Object::equip_burning_boots),
                ElementsAre("-50 HP", "+5 Crit", "+20 Mana", "+23 Pow"));
}

TEST_F(Shop, TheRecipeShowsUntilThePlayerStepsAway) {
    const ObjectId figure = Object::equip_silver_ring;
    stand_between(figure, Object::buy_silver_ring);
    click_on(Object::check_silver_ring);
    EXPECT_THAT(tooltip(figure), ElementsAre("x20 Bat Tongue", "x10 Bat Wing"));

    // Stepping away drops the recipe, so on the return the same figure lists its bonuses again.
    stand_at({512, 600});
    stand_between(figure, Object::buy_silver_ring);
    EXPECT_THAT(tooltip(figure), ElementsAre("+12 Pow", "+1 Spd", "+5 Crit"));
}

TEST_F(Shop, EachIngredientIsTakenOnceFromTheFirstSlotThatHoldsEnough) {
    // The ring costs 20 tongues and 10 wings. Slot 0 is one tongue short and is passed over, slot
    // 2 pays 25 - 20 = 5, slot 3 keeps its 25, and slot 13 falls to 0 and becomes empty.
    fill(0, Object::item_bat_tongue, 19);
    fill(2, Object::item_bat_tongue, 25);
    fill(3, Object::item_bat_tongue, 25);
    fill(13, Object::item_bat_wing, 10);
    EXPECT_EQ(buy(Object::buy_silver_ring), "Youve got silver ring");
    EXPECT_EQ(sheet().equipment_acce, 0);
    EXPECT_THAT((std::array{stack(0), stack(2), stack(3), stack(13)}), ElementsAre(19, 5, 25, 0));
    EXPECT_TRUE(games::inventory_of(*this).slots[13].empty());
}

TEST_F(Shop, HalfARecipeCostsNothing) {
    fill(0, Object::item_garlet, 10);
    fill(1, Object::item_leaf, 30);
    fill(2, Object::item_leaf, 30);
    EXPECT_EQ(buy(Object::buy_angel_ring), "Not enough loots");
    EXPECT_EQ(sheet().equipment_acce, no_equipment);
    // A refusal must leave the garlets alone, so nothing may be deducted before the whole recipe
    // is found.
    EXPECT_EQ(stack(0), 10);
}

TEST_F(Shop, ItsNoticeIsDrawnIn49FramesFromTheReleaseOn) {
    EXPECT_EQ(buy(Object::buy_angel_ring), "Not enough loots");
    // Starts at 1 because the notice is already there when buy returns; the loop adds the 48
    // further frames that it survives.
    int frames = 1;
    for (run(); count(Object::notice_indicator) > 0; run()) ++frames;
    EXPECT_EQ(frames, 49);
}

TEST_F(Shop, NothingIsTakenFromAfarUnderAPanelOrByAPressAlone) {
    const ObjectId button = Object::buy_ore_ring;
    fill(0, Object::item_bat_wing, 30);
    stand_at(the(button).position - Vec2{0, 80});
    EXPECT_EQ(click_on(button), "");

    tap(Key::h);
    EXPECT_EQ(buy(button), "");
    tap(Key::h);

    // The pointer still rests on the button and the player stands at it, so letting go elsewhere
    // is all that prevents the purchase.
    press_button();
    run();
    games::let_go_at(*this, the(button).position - Vec2{0, 80});
    EXPECT_EQ(stack(0), 30);
    EXPECT_EQ(sheet().equipment_acce, no_equipment);
}

TEST_F(Shop, ARingThatIsPaidIsSetAgainForFree) {
    fill(0, Object::item_bat_wing, 100);
    fill(1, Object::item_bat_tongue, 100);
    buy(Object::buy_ore_ring);
    buy(Object::buy_silver_ring);
    EXPECT_EQ(buy(Object::buy_ore_ring), "Youve got ore ring");
    EXPECT_EQ(sheet().equipment_acce, 1);
    // The ore ring takes 30 wings and the silver ring 10, so 100 falls to 60; setting the ore ring
    // again takes none, even after the room is entered anew.
    EXPECT_EQ(stack(0), 60);

    enter_shop();
    EXPECT_EQ(buy(Object::buy_ore_ring), "Youve got ore ring");
    EXPECT_EQ(stack(0), 60);
}

}  // namespace
}  // namespace world
