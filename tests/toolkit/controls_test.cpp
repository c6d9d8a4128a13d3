/*
 * Works the toolkit's controls by pointer and keyboard and checks their state and single pixels.
 * The fixtures create a control at a fixed place, from which the coordinates in the tests follow.
 * Animations advance with the frames, so the counts given to `run` are part of what is tested, and
 * the clicks and taps before them use up frames as well.
 */
#include "toolkit_rig.h"

namespace toolkit {
namespace {

// The button covers x from 100 to 180 and y from 100 to 130. It is asked about clicks in each
// step, and every yes adds one.
struct Buttons : PictureTest {
    static constexpr Vec2 inside{110, 110};
    const Handle button = ui_button_create(ui, 100, 100, 80, 30, "");
    int clicks = 0;

    Buttons() {
        on_step = [this] { clicks += ui_button_clicked(ui, button); };
    }
};

TEST_F(Buttons, AClickBeginsAndEndsInside) {
    // Two halves of a click, each with its other half elsewhere, must not add up to one.
    press_at(inside);
    release_at(nowhere);
    press_at(nowhere);
    release_at(inside);
    EXPECT_EQ(clicks, 0);
    click_overlay(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, EnterClicksTheFocusedOne) {
    tap(Key::enter);
    EXPECT_EQ(clicks, 0);
    ui_set_focus(ui, button, true);
    tap(Key::enter);
    EXPECT_EQ(clicks, 1);
    // The focus is still there, so only the switched-off keyboard setting can stop this Enter.
    ui.ui_global_config->keyboard_action = false;
    tap(Key::enter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, ADisabledOneIsGreyAndKeepsItsFocus) {
    ui_set_focus(ui, button, true);
    ui_set_enable(ui, button, false);
    // A click elsewhere takes the focus from an enabled control, but must not take it from this
    // one.
    click_overlay(nowhere);
    click_overlay(inside);
    tap(Key::enter);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui_get_focus(ui, button));
    EXPECT_EQ(pixel(140, 115), 0xBEBEBE);
}

TEST_F(Buttons, LightsUpAndRipplesOnce) {
    run();
    EXPECT_EQ(pixel(170, 115), 0x009688);
    click_overlay(inside);
    EXPECT_EQ(pixel(170, 115), 0x00B6A5);
    // This point lies close to where the button was pressed, so here the ripple covers the lit
    // colour.
    EXPECT_NE(pixel(105, 115), 0x00B6A5);
    click_overlay(inside);
    run(9);
    // The ripple has reached its full size but is still there; the next frame ends it.
    EXPECT_EQ(as<Button>(button).ui_wave_size, 1);
    run();
    EXPECT_FALSE(as<Button>(button).ui_wave);
}

TEST_F(Buttons, AFlatOneFadesInUnderThePointer) {
    ui_button_set_flat(ui, button, true);
    run();
    // With the pointer away, only the white background shows.
    EXPECT_EQ(pixel(140, 115), 0xFFFFFF);
    point_at_overlay(inside);
    run(13);
    EXPECT_EQ(pixel(140, 115), 0x009688);
}

TEST_F(Buttons, AskingForAClickLeavesTheCallersFont) {
    // The button's font differs from the caller's, so a pen left on the wrong one would show.
    ui_set_text_font(ui, button, runtime.fonts.add({.size = 20}));
    const platform::FontId callers = runtime.fonts.add({.size = 10});
    runtime.canvas.pen.font = callers;
    ui_button_clicked(ui, button);
    EXPECT_EQ(runtime.canvas.pen.font, callers);
}

using Toggles = PictureTest;

TEST_F(Toggles, ACheckboxAndASwitchFlipOnTheirMarkTheirLabelAndEnter) {
    for (const Handle toggle : {ui_checkbox_create(ui, 0, 0, automatic, "Long label"),
                                ui_switch_create(ui, 0, 107, automatic, automatic, "Long label")}) {
        // Both controls are hit 15 below their top: x = 15 is on the mark and x = 70 on the label.
        // Enter works because the clicks gave the control the focus.
        const double middle = ui_get_position(ui, toggle, Axis::vertical) + 15;
        click_overlay({15, middle});
        EXPECT_TRUE(ui_get_checked(ui, toggle));
        click_overlay({70, middle});
        EXPECT_FALSE(ui_get_checked(ui, toggle));
        tap(Key::enter);
        EXPECT_TRUE(ui_get_checked(ui, toggle));

        ui_set_enable(ui, toggle, false);
        click_overlay({15, middle});
        ui_set_enable(ui, toggle, true);
        // This click takes the focus away, so the Enter that follows must not flip the control.
        click_overlay(nowhere);
        tap(Key::enter);
        EXPECT_TRUE(ui_get_checked(ui, toggle));
    }
}

TEST_F(Toggles, ACheckboxShowsWhatLiesBehindItAndFillsInSevenFrames) {
    // Yellow behind the checkbox tells a see-through middle from one painted white.
    before_controls = [this](auto&) { ui.paint.rect({0, 0, 50, 50}, base::yellow); };
    const Handle checkbox = ui_checkbox_create(ui, 0, 0, automatic, "");
    click_overlay({4, 4});
    EXPECT_EQ(pixel(8, 18), 0xFFFFFF);
    EXPECT_EQ(pixel(12, 12), 0xFFFF00);
    ui_set_checked(ui, checkbox, true);
    // The sixth frame must fall short of the full colour and the seventh reach it, which pins the
    // length of the animation.
    run(6);
    EXPECT_NE(pixel(12, 12), 0x009688);
    run();
    EXPECT_EQ(pixel(12, 12), 0x009688);
}

TEST_F(Toggles, ASwitchKnobSlidesButADisabledOneStandsAtItsEnd) {
    const Handle toggle = ui_switch_create(ui, 0, 0, automatic, automatic, "");
    ui_set_checked(ui, toggle, true);
    ui_set_enable(ui, toggle, false);
    run();
    // One frame is enough for the disabled knob to show at the checked end, x = 44.
    EXPECT_EQ(pixel(44, 11), 0xBEBEBE);
    ui_set_enable(ui, toggle, true);
    run();
    // Enabled again, the knob is still at the unchecked end, x = 16, after one frame and needs
    // four more to cross.
    EXPECT_EQ(pixel(16, 11), 0x009688);
    run(4);
    EXPECT_EQ(pixel(44, 11), 0x009688);
}

TEST_F(Toggles, ASwitchTrackRoundsOffFarAlongItsLength) {
    const Handle toggle = ui_switch_create(ui, 100, 100, automatic, automatic, "");
    ui_set_checked(ui, toggle, true);
    // This lets the knob slide to the right, clear of the points sampled below.
    run(5);
    const int track = pixel(120, 110);
    EXPECT_NE(track, 0xFFFFFF);
    EXPECT_EQ(pixel(106, 110), track);
    // 12 pixels in from the left, the corners are still white near the top and the bottom, while
    // the track's middle line is already coloured at 6.
    EXPECT_EQ(pixel(112, 103), 0xFFFFFF);
    EXPECT_EQ(pixel(112, 118), 0xFFFFFF);
}

TEST_F(Toggles, ARadioButtonUnchecksOnlyItsGroup) {
    std::vector<Handle> radios;
    for (const double y : {0, 50, 100}) {
        radios.push_back(ui_radio_create(ui, 0, y, automatic, ""));
        // Checking from code leaves the other radio buttons alone, so the last two are both
        // checked.
        ui_set_checked(ui, radios.back(), y > 0);
    }
    const auto checked = [&] {
        std::string marks;
        for (const Handle radio : radios) marks += ui_get_checked(ui, radio) ? 'x' : '-';
        return marks;
    };
    ui_radio_set_group(ui, radios[2], 7);
    ui_set_enable(ui, radios[1], false);
    ui_set_focus(ui, radios[0], true);
    tap(Key::enter);
    // Enter doesn't check a radio button, even with the focus.
    EXPECT_EQ(checked(), "-xx");
    click_overlay({17, 17});
    // The click unchecks the second one although it is disabled; the third is in group 7 and keeps
    // its mark.
    EXPECT_EQ(checked(), "x-x");
    ui_set_checked(ui, radios[1], true);
    // The first one is already checked, so clicking it again changes nothing, and all three stay
    // checked.
    click_overlay({17, 17});
    EXPECT_EQ(checked(), "xxx");
}

struct Ranges : PictureTest {
    const Handle range = ui_range_create(ui, 100, 100, automatic, automatic);

    double drag_to(double x) {
        press_at({260, 108});
        // The pointer leaves the control far below, yet the drag goes on until the release.
        point_at_overlay({x, 300});
        run();
        release_at({x, 300});
        return ui_range_get_value(ui, range);
    }
};

TEST_F(Ranges, ADragSetsWholeNumbersUnderABubble) {
    press_at({261, 108});
    EXPECT_EQ(ui_range_get_value(ui, range), 50);
    run(4);
    // y = 96 is above the control's top at 100, where only the bubble can colour the pixel.
    EXPECT_EQ(pixel(260, 96), 0x009688);
    release_at(nowhere);
    // A press that begins off the control must neither move the thumb nor bring the bubble back.
    press_at(nowhere);
    run(4);
    EXPECT_EQ(ui_range_get_value(ui, range), 50);
    EXPECT_EQ(pixel(260, 96), 0xFFFFFF);
}

TEST_F(Ranges, OnlyADragIsHeldWithinTheLimits) {
    ui_range_set_limit(ui, range, 40, 60);
    ui_range_set_value(ui, range, 150);
    run();
    // A value set from code is kept as it is, but the thumb is drawn on the track, near x = 290.
    EXPECT_EQ(ui_range_get_value(ui, range), 150);
    EXPECT_EQ(pixel(290, 103), 0x009688);
    EXPECT_EQ(pixel(150, 108), 0xFF4638);
    EXPECT_EQ(pixel(260, 108), 0xBEBEBE);
    EXPECT_EQ(drag_to(900), 60);
    EXPECT_EQ(drag_to(0), 40);

    ui_range_set_limit(ui, range, -20, 100);
    ui_range_set_max(ui, range, 50);
    // Here the limits are wider than the track, so the drags stop at its ends: 50 rather than 100,
    // and 0 rather than -20. A maximum below zero leaves only 0.
    EXPECT_EQ(drag_to(900), 50);
    EXPECT_EQ(drag_to(0), 0);
    ui_range_set_max(ui, range, -3);
    EXPECT_EQ(drag_to(900), 0);
}

TEST_F(Ranges, LimitsThatCrossStayOnTheTrack) {
    ui_range_set_limit(ui, range, 150, 200);
    run();
    EXPECT_EQ(pixel(412, 108), 0x009688) << "the thumb stands at the right end";
    EXPECT_EQ(pixel(300, 108), 0xFF4638);
    EXPECT_EQ(pixel(430, 108), 0xFFFFFF) << "nothing is drawn past the end";
    // Even a drag well to the left gives the lower limit, 150.
    EXPECT_EQ(drag_to(200), 150);
}

// The bar is 30 high from y = 170, so its pages begin at y = 200. The entries are added in order,
// the last one with a number for its label.
struct Tabs : PictureTest {
    const Handle bar = ui_tab_create(ui, 100, 170, automatic, 30, automatic);
    const Handle pages[3] = {ui_item_add(ui, bar, "a").page, ui_item_add(ui, bar, "b").page,
                             ui_item_add(ui, bar, 3).page};
};

TEST_F(Tabs, APressSelectsTheTabAndGrowsItsUnderline) {
    // Three tabs share a width of 480, 160 each. From x = 100 the second begins at 260, so 259
    // still presses the first and 261 the second.
    click_overlay({259, 180});
    EXPECT_EQ(ui_item_get_selected(ui, bar), 0);
    click_overlay({261, 180});
    EXPECT_EQ(ui_item_get_selected(ui, bar), 1);
    EXPECT_EQ(pixel(410, 198), 0xFFFFFF);
    run(3);
    EXPECT_EQ(pixel(410, 198), 0x009688);

    ui_set_enable(ui, bar, false);
    click_overlay({500, 180});
    EXPECT_EQ(ui_item_get_selected(ui, bar), 1);
}

TEST_F(Tabs, AControlOnAPageIsDrawnAndPressedWhereThePageShows) {
    // The place is relative to the page. With the page's corner at (100, 200), the switch shows at
    // (120, 210).
    const Handle toggle = ui_switch_create(ui, 20, 10, automatic, automatic, "");
    ui_tab_apply(ui, pages[0], toggle);
    before_controls = [&](platform::Canvas& canvas) {
        // Drawing goes to the page's surface for as long as `into_page` lives, which is to the end
        // of this function.
        const auto into_page = canvas.draw_into(ui_tab_get_surface(ui, bar, 0));
        canvas.wipe();
        ui_switch_draw(ui, toggle);
    };
    // This would hit the switch if its place were taken as one in the window.
    click_overlay({21, 11});
    EXPECT_FALSE(ui_get_checked(ui, toggle));
    click_overlay({121, 211});
    // The page has to be drawn anew after its surface is lost.
    runtime.canvas.lose_surfaces();
    run(5);
    EXPECT_EQ(pixel(158, 221), 0x009688);
    EXPECT_EQ(pixel(57, 21), 0xFFFFFF);
    EXPECT_EQ(ui_tab_get_surface(ui, bar, 0).size(), (base::Size{480, 320}));
}

TEST_F(Tabs, PagesEndWithTheirEntryOrTheirBar) {
    ui_item_delete(ui, bar, 0);
    EXPECT_FALSE(ui.find(pages[0]));
    // Two entries remain, at 0 and 1, so index 2 no longer has a surface.
    EXPECT_FALSE(runtime.canvas.exists(ui_tab_get_surface(ui, bar, 2)));
    EXPECT_EQ(ui_get_position(ui, pages[1], Axis::vertical), 200);
    // The bar takes its remaining pages with it.
    ui_destroy(ui, bar);
    EXPECT_FALSE(ui.find(pages[1]));
}

}  // namespace
}  // namespace toolkit
