/*
 * Checks the two controls that open over the others, the select list and the side drawer. While
 * one is open it holds the input, so a click elsewhere may close it but must not act on what lies
 * there. A checkbox off to the side serves as a probe for this. The tests also make sure that the
 * input is given back when the popup is closed, emptied or destroyed.
 */
#include "toolkit_rig.h"

namespace toolkit {
namespace {

struct PopupTest : PictureTest {
    /// A checkbox that stands clear of the popup.
    Handle add_bystander() { return ui_checkbox_create(ui, 600, 0, automatic, ""); }
    // Tells whether a click gets through to the checkbox. The probe is a real click and can itself
    // close a popup, so two calls in a row may differ: first false, then true.
    bool reacts(Handle bystander) {
        ui_set_checked(ui, bystander, false);
        click_overlay({615, 15});
        return ui_get_checked(ui, bystander);
    }
};

struct Selects : PopupTest {
    static constexpr Vec2 field{150, 110};
    static constexpr Vec2 third_row{150, 200};
    const Handle select = ui_select_create(ui, 100, 100, 200, 20, "Colour");
    const Handle bystander = add_bystander();

    Selects() {
        for (const char* item : {"Red", "Green", "Blue"}) ui_item_add(ui, select, item);
    }
    bool is_open() { return as<Select>(select).ui_open; }
};

TEST_F(Selects, OneClickOpensAndTheNextChooses) {
    // Created after the select, and so a later control, and placed to overlap the list up to x =
    // 300.
    ui_button_create(ui, 280, 140, 100, 30, "");
    click_overlay(field);
    run(3);
    EXPECT_EQ(ui_item_get_text(ui, select), "Red");
    EXPECT_EQ(pixel(300, 150), 0xFFFFFF) << "the list covers a later control";
    EXPECT_EQ(pixel(310, 130), 0xDEDEDE);

    click_overlay(third_row);
    EXPECT_EQ(ui_item_get_text(ui, select), "Blue");
    EXPECT_FALSE(is_open());
    // Choosing leaves the focus on the select, so the enter key can open it again.
    tap(Key::enter);
    EXPECT_TRUE(is_open());
}

TEST_F(Selects, AClickElsewhereOnlyClosesAnArmedList) {
    press_at(field);
    // The list opens but the click is not completed on the field. The next two clicks, one outside
    // and one on a row, neither choose nor close; only the third click closes it, and the
    // selection is still 0.
    release_at(nowhere);
    EXPECT_FALSE(reacts(bystander));
    click_overlay(third_row);
    EXPECT_TRUE(is_open());
    EXPECT_FALSE(reacts(bystander));
    EXPECT_FALSE(is_open());
    EXPECT_EQ(ui_item_get_selected(ui, select), 0);
    EXPECT_TRUE(reacts(bystander));
}

TEST_F(Selects, TheSelectionStaysWhereItIs) {
    // A second "Green" is added, but the position returned is that of the first one. The list now
    // has five items with 12, which is why that lands at 4.
    EXPECT_EQ(ui_item_add(ui, select, "Green").position, 1);
    EXPECT_EQ(ui_item_add(ui, select, 12).position, 4);
    ui_item_set_selected(ui, select, 3);
    // The selection is a position, not an item. At 3 it was the second "Green"; with "Red" gone 3
    // is "12", and after one more deletion only 0 to 2 are left, which gives "undefined".
    ui_item_delete(ui, select, 0);
    EXPECT_EQ(ui_item_get_text(ui, select), "12");
    ui_item_delete(ui, select, 0);
    EXPECT_EQ(ui_item_get_text(ui, select), "undefined");
}

TEST_F(Selects, GivesTheInputBackWhenEmptiedOrDestroyed) {
    click_overlay(field);
    for (int i = 0; i < 3; ++i) ui_item_delete(ui, select, 0);
    EXPECT_TRUE(reacts(bystander));
    // An empty select must not take the input when clicked, as it has no row that could be chosen.
    click_overlay(field);
    EXPECT_TRUE(reacts(bystander));

    ui_item_add(ui, select, "Red");
    click_overlay(field);
    ui_destroy(ui, select);
    EXPECT_TRUE(reacts(bystander));
}

TEST_F(Selects, AListThatThePointerCannotReachClosesAtOnce) {
    // ui_set_size keeps the negative width, which leaves no area for the pointer to be in. A list
    // left open here would hold the input for good.
    ui_set_size(ui, select, -30, 20);
    ui_set_focus(ui, select, true);
    tap(Key::enter);
    EXPECT_FALSE(is_open());
    EXPECT_TRUE(reacts(bystander));
}

struct Drawers : PopupTest {
    static constexpr Vec2 icon{12, 12};
    const Handle bystander = add_bystander();
    const Handle member = ui_textbox_create(ui, 20, 100, 200, 20, "");
    const Handle drawer = ui_sidenav_create(ui, 0, 0, automatic, automatic);

    Drawers() { ui_sidenav_apply(ui, drawer, member); }
};

TEST_F(Drawers, SlidesInOverADimmedPictureAndSparesItsMembers) {
    press_at(icon);
    // After one frame the edge of the panel is between 95 and 110 of its full 256. Beyond it the
    // white background is dimmed to about three quarters: 255 * 0.75 is 191.
    EXPECT_EQ(pixel(95, 300), 0x009688);
    EXPECT_NEAR(pixel(110, 300) & 0xFF, 191, 1);
    release_at(icon);
    click_overlay({30, 110});
    EXPECT_EQ(pixel(250, 300), 0x009688);
    EXPECT_TRUE(ui_get_focus(ui, member));

    EXPECT_FALSE(reacts(bystander)) << "this press only closes the drawer";
    EXPECT_TRUE(reacts(bystander));
    EXPECT_EQ(pixel(10, 300), 0xFFFFFF);
}

TEST_F(Drawers, ALostPanelIsNotDrawnUntilItIsAskedFor) {
    runtime.canvas.lose_surfaces();
    click_overlay(icon);
    EXPECT_EQ(pixel(10, 300), 0xFFFFFF);
    // Asking for the lost surface makes it again in its full size, and the next frame draws the
    // panel.
    EXPECT_EQ(ui_sidenav_get_surface(ui, drawer).size(), (base::Size{256, 540}));
    run();
    EXPECT_EQ(pixel(10, 300), 0x009688);
}

TEST_F(Drawers, GivesTheInputBackWhenDestroyed) {
    click_overlay(icon);
    ui_destroy(ui, drawer);
    EXPECT_TRUE(reacts(bystander));
}

TEST_F(Drawers, CanStillBeClosedAfterTheKeyboardWasUsedInIt) {
    click_overlay(icon);
    click_overlay({30, 110});
    ui_keyboard_show(ui);
    // This point is on the q of the keyboard. The run() after it gives the key time to reach the
    // textbox.
    click_overlay({20, 320});
    run();
    // Keyboard and drawer both hold the input, and they let go one at a time: the first press
    // hides the keyboard, the second closes the drawer and the third gets through.
    EXPECT_FALSE(reacts(bystander)) << "this press hides the keyboard";
    EXPECT_EQ(ui_get_text(ui, member), "q");
    EXPECT_FALSE(reacts(bystander)) << "this one closes the drawer";
    EXPECT_TRUE(reacts(bystander));
}

}  // namespace
}  // namespace toolkit
