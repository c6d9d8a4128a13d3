/*
 * Exercises the toolkit through its ui_ functions: starting and ending, handles that outlive their
 * control, error reports, colour steps, and which kind of control accepts which operation. A test
 * begins with a toolkit that is already started and reports refused calls. Reading the reports
 * also empties them, so a test can make one group of calls, check its reports and go on to the
 * next group.
 */
#include "toolkit_rig.h"

namespace toolkit {
namespace {

using Core = ToolkitTest;
using Properties = ToolkitTest;

TEST_F(Core, NeedsAStartAndSaysSoWithoutDebugMode) {
    const Handle first = ui_button_create(ui, 0, 0, 10, 10, "");
    EXPECT_TRUE(ui_end(ui));
    // Each of the five calls must return false, or the || would stop early and fewer than five
    // lines would be logged. The first ui_end above succeeds because the fixture has started the
    // toolkit.
    EXPECT_FALSE(ui_end(ui) || ui_clear_all(ui) || ui_draw_all(ui) || ui_exists(ui, first) ||
                 ui_destroy(ui, first));
    // The exchange leaves the log empty, so that the keyboard check below sees just its own three
    // reports.
    EXPECT_EQ(std::exchange(log.lines, {}), std::vector<std::string>(5, "Initialization failed!"));
    EXPECT_FALSE(ui_keyboard_show(ui) || ui_keyboard_hide(ui) || ui_keyboard_get_shown(ui));
    EXPECT_EQ(take_reports(), std::vector<std::string>(3, "Keyboard not initialize!"));
}

TEST_F(Core, AControlFromBeforeTheStartLivesOutsideTheRegistry) {
    ui_end(ui);
    // Created between the end and the next start, so the registry that ui_start sets up does not
    // know it. The click that follows reaches nothing, because no frame draws this control.
    const Handle early = ui_checkbox_create(ui, 0, 0, automatic, "");
    ui_start(ui);
    EXPECT_FALSE(ui_exists(ui, early));
    click_overlay({15, 15});
    EXPECT_FALSE(ui_get_checked(ui, early));

    ui_clear_all(ui);
    // Drawing the control by hand from the frame hook is enough to make it take input: the same
    // click now checks it. It also shows that ui_clear_all has left the control usable, since it
    // was never registered.
    before_controls = [&](auto&) { ui_checkbox_draw(ui, early); };
    click_overlay({15, 15});
    EXPECT_TRUE(ui_get_checked(ui, early));
}

// The two buttons have the same place and size on either side of a second start. If the old handle
// were matched to the new button, the text of "fresh" would change or the button would be
// destroyed.
TEST_F(Core, AStaleHandleNeverReachesALaterControl) {
    const Handle old = ui_button_create(ui, 0, 0, 10, 10, "old");
    ui_start(ui);
    const Handle fresh = ui_button_create(ui, 0, 0, 10, 10, "fresh");
    EXPECT_FALSE(ui_set_text(ui, old, "changed") || ui_destroy(ui, old));
    EXPECT_EQ(ui_get_text(ui, fresh), "fresh");
    // The keyboard has a handle like other controls, but ui_destroy refuses it.
    EXPECT_FALSE(ui_destroy(ui, ui.ui_keyboard->handle));
    EXPECT_THAT(log.lines, IsEmpty()) << "the second start has turned debug mode off";
}

TEST_F(Core, AReportNamesTheOperationAndItsCaller) {
    const Handle button = ui_button_create(ui, 0, 0, 10, 10, "");
    // The order in which the two arguments are evaluated is unspecified, so the test only asks
    // that the results differ: whichever call runs first destroys the button and the other one
    // fails. That single failure gives the single report below, which names "script" as the
    // caller.
    on_step = [&] { EXPECT_NE(ui_destroy(ui, button), ui_destroy(ui, button)); };
    run();
    EXPECT_THAT(std::exchange(log.lines, {}),
                ElementsAre("Error occurred in function: ui_destroy | for object: script | "
                            "ERROR: Control not found!"));
    // 99 stands for a code without a text of its own, which ends in the general message instead of
    // being ignored.
    EXPECT_TRUE(ui_debug_error(ui, Error{99}, "a", "b"));
    EXPECT_THAT(take_reports(), ElementsAre("Unexpected error occured!"));
}

// The speed is fixed when a control is made. The first button keeps 0.08 although the global
// setting changes afterwards, while a button made after the change gets 0.05, even with a
// ui_clear_all in between.
TEST_F(Core, AControlCopiesTheSettingsOfItsCreation) {
    const Handle before = ui_button_create(ui, 0, 0, 10, 10, "");
    ui.ui_global_config->effect_speed = 2;
    EXPECT_EQ(as(before).ui_effect_speed, 0.08);
    ui_clear_all(ui);
    EXPECT_EQ(as(ui_button_create(ui, 0, 0, 10, 10, "")).ui_effect_speed, 0.05);
}

TEST_F(Core, ReadsThePointerInTheRoomWhenNotOnTheOverlay) {
    runtime.display.set_overlay_size({480, 270});
    const Handle button = ui_button_create(ui, 400, 200, 20, 20, "");
    // In room coordinates the point lies inside the button, which spans 400 to 420 by 200 to 220.
    // Carried over to the smaller overlay it falls elsewhere, so the answer depends on draw_on_gui
    // alone.
    point_at({410, 210});
    run();
    EXPECT_FALSE(ui_get_entered(ui, button));
    ui.ui_global_config->draw_on_gui = false;
    EXPECT_TRUE(ui_get_entered(ui, button));
}

// One step is 32 of 255: white goes from 0xFF to 0xDF, which is 255 - 32 = 223. Ten steps would
// take off 320, more than a colour can have, so the result stops at black, just as white stays
// white when lightened.
TEST(Colours, StepByValueAndStopAtTheEnds) {
    EXPECT_EQ(ui_colour_lighter(grey), light_grey);
    EXPECT_EQ(ui_colour_lighter_ext(grey, 2), pale_grey);
    EXPECT_EQ(ui_colour_darker(base::white), Colour::from_rgb(0xDFDFDF));
    EXPECT_EQ(ui_colour_lighter(teal), Colour::from_rgb(0x00B6A5));
    EXPECT_EQ(ui_colour_lighter(base::white), base::white);
    EXPECT_EQ(ui_colour_darker_ext(teal, 10), base::black);
}

TEST_F(Properties, EachKindHasItsOwn) {
    // One control of each kind, in the order of their type numbers 21 to 29. The digit strings
    // below depend on this: 1 is the button, 2 the textbox, 3 the checkbox, 4 the switch, 5 the
    // radio, 6 the range, 7 the select, 8 the tab and 9 the sidenav.
    const Handle kinds[] = {
        ui_button_create(ui, 0, 0, 1, 1, ""), ui_textbox_create(ui, 0, 0, 1, 1, ""),
        ui_checkbox_create(ui, 0, 0, 1, ""),  ui_switch_create(ui, 0, 0, 1, 1, ""),
        ui_radio_create(ui, 0, 0, 1, ""),     ui_range_create(ui, 0, 0, 1, 1),
        ui_select_create(ui, 0, 0, 1, 1, ""), ui_tab_create(ui, 0, 0, 1, 1, 1),
        ui_sidenav_create(ui, 0, 0, 1, 1),
    };
    // The last digits of the types that the operation serves.
    const auto served = [&](auto operation, auto... arguments) {
        std::string digits;
        for (const Handle kind : kinds) {
            operation(ui, kind, arguments...);
            // The reports are collected after each control, so a refusal by one kind is not
            // counted against the next.
            const auto reports = take_reports();
            // A kind that does not serve the operation must refuse with this one report. Another
            // error fails the test instead of passing as a refusal.
            EXPECT_THAT(reports, testing::Each(no_property));
            if (reports.empty()) digits += std::to_string(int(ui_get_type(ui, kind)) - 20);
        }
        return digits;
    };
    EXPECT_EQ(served(ui_set_size, 1, 2), "123456789");
    EXPECT_EQ(served(ui_set_padding, 1, 2), "123456789");
    EXPECT_EQ(served(ui_get_padding, Axis::vertical), "126789");
    EXPECT_EQ(served(ui_get_size, Axis::vertical), "124678");
    EXPECT_EQ(served(ui_set_inner_colour, teal), "3456");
    EXPECT_EQ(served(ui_get_text), "12");
    EXPECT_EQ(served(ui_get_label), "23457");
    EXPECT_EQ(served(ui_set_text_font, FontId::none), "1278");
    EXPECT_EQ(served(ui_set_label_font, FontId::none), "234567");
    EXPECT_EQ(served(ui_get_checked), "345");
    EXPECT_EQ(served(ui_item_add, 5), "78");
    // Index 7 is past the item that the line before has added, and it still counts as served: an
    // index out of range raises no report here.
    EXPECT_EQ(served(ui_item_delete, 7), "78");
    EXPECT_EQ(served(ui_item_get_text), "7");
    EXPECT_EQ(served(ui_tab_get_surface, 0), "78");
    EXPECT_EQ(served(ui_sidenav_apply, kinds[0]), "9");
    EXPECT_EQ(served(ui_range_set_limit, 1, 2), "6");
    // No kind of control gets a report from this one, though only textboxes have a text to change.
    // An absent control does, as the last call below shows.
    EXPECT_EQ(served(ui_textbox_changed), "123456789");

    ui_textbox_draw(ui, kinds[0]);
    ui_get_entered(ui, kinds[5]);
    ui_textbox_changed(ui, Handle::none);
    EXPECT_THAT(take_reports(), ElementsAre(not_found, "Control type not found!", not_found));
}

TEST_F(Properties, AreStoredAsGiven) {
    // A negative width is turned into automatic at creation, but ui_set_size below stores -5
    // unchanged.
    const Handle button = ui_button_create(ui, 0, 0, -7, 0, "");
    EXPECT_EQ(ui_get_size(ui, button, Axis::horizontal), automatic);
    ui_set_size(ui, button, -5, 10);
    EXPECT_EQ(ui_get_size(ui, button, Axis::horizontal), -5);

    const Handle checkbox = ui_checkbox_create(ui, 0, 0, automatic, "");
    ui_set_size(ui, checkbox, 30, 40);
    // A checkbox has a single size, and of the pair 30 and 40 it keeps the second.
    EXPECT_EQ(as<Checkbox>(checkbox).ui_size, 40);
    EXPECT_TRUE(ui_set_background_colour(ui, ui.ui_keyboard->handle, teal));
}

TEST_F(Properties, GivingTheFocusTakesItFromTheOthers) {
    const Handle first = ui_button_create(ui, 0, 0, 1, 1, "");
    const Handle second = ui_button_create(ui, 0, 0, 1, 1, "");
    ui_set_focus(ui, first, true);
    // Passing false to the second button must not disturb the first. Only giving the focus takes
    // it away elsewhere.
    ui_set_focus(ui, second, false);
    EXPECT_TRUE(ui_get_focus(ui, first));
    ui_set_focus(ui, second, true);
    EXPECT_FALSE(ui_get_focus(ui, first));
}

TEST_F(Properties, HitBoxesLeaveOutTheirEdges) {
    const auto padded = [&](Handle control) {
        ui_set_padding(ui, control, 3, 5);
        return control;
    };
    // With padding 3 and 5 the button reaches 40 + 2 * 3 = 46 by 20 + 2 * 5 = 30. The tab's height
    // stays 30, so padding is not added there. The range is left out because ui_get_entered does
    // not know its type. The controls share one corner, which is harmless as each is asked
    // separately.
    const std::pair<Handle, Vec2> boxes[] = {
        {padded(ui_button_create(ui, 100, 100, 40, 20, "")), {46, 30}},
        {padded(ui_textbox_create(ui, 100, 100, automatic, 20, "")), {326, 30}},
        {padded(ui_select_create(ui, 100, 100, automatic, 20, "")), {326, 30}},
        {padded(ui_checkbox_create(ui, 100, 100, automatic, "")), {20, 20}},
        {padded(ui_radio_create(ui, 100, 100, automatic, "")), {18, 18}},
        {padded(ui_switch_create(ui, 100, 100, automatic, automatic, "")), {48, 22}},
        {padded(ui_tab_create(ui, 100, 100, automatic, 30, automatic)), {480, 30}},
        {padded(ui_sidenav_create(ui, 100, 100, automatic, automatic)), {30, 34}},
    };
    for (const auto& [control, size] : boxes) {
        SCOPED_TRACE(int(ui_get_type(ui, control)));
        // For the button the points (101, 101) and (145, 129) are inside, while (100, 101), (147,
        // 101) and (101, 131) are outside.
        const std::pair<Vec2, bool> probes[] = {
            {{1, 1}, true},           {size - Vec2{1, 1}, true}, {{0, 1}, false},
            {{size.x + 1, 1}, false}, {{1, size.y + 1}, false},
        };
        for (const auto& [offset, inside] : probes) {
            point_at_overlay(Vec2{100, 100} + offset);
            run();
            EXPECT_EQ(ui_get_entered(ui, control), inside) << offset.x << ", " << offset.y;
        }
    }
}

}  // namespace
}  // namespace toolkit
