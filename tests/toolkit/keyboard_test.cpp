/*
 * Types on the on-screen keyboard by pressing grid cells and reads the result from a textbox that
 * has the focus. Each test runs once as desktop and once as touch. A touched key is held down in
 * the shared input for a moment, so the box needs further frames to receive it. Shift and the
 * chosen layer carry over from one touch to the next, which makes the order of touches matter.
 */
#include "toolkit_rig.h"

namespace toolkit {
namespace {

using platform::PlatformType;

struct Keyboards : testing::TestWithParam<PlatformType>, ToolkitRig {
    static constexpr Cell shift{2, 0};
    static constexpr Cell layer{3, 0};
    static constexpr Cell backspace{0, 10};
    static constexpr Cell q{0, 0};
    static constexpr Cell comma{3, 1};
    const Handle box = ui_textbox_create(ui, 20, 20, 900, 20, "");

    // The base is built first, then the box, then this body runs. The click has to come before
    // ui_keyboard_show, as it gives the box the focus that makes it the keyboard's target.
    Keyboards() : ToolkitRig({.options = {.platform_type = GetParam()}}) {
        click_overlay({30, 30});
        ui_keyboard_show(ui);
    }

    /// Three quarters across the cell, which is on the key in the indented row too.
    Vec2 on(Cell cell) {
        const auto [width, bottom] = ui.area();
        // There are 11 columns and four rows of 62, which add up to 248. A point lies 40 down its
        // row, so row 0 is at bottom - 208 and row 3 at bottom - 22. Row -1, at bottom - 270, is
        // the strip with the arrows.
        return {(cell.column + 0.75) * width / 11, bottom - 248 + cell.row * 62 + 40};
    }
    /// The release comes that many frames after the press.
    void hold(Cell cell, int frames) {
        press_at(on(cell));
        // press_at already runs a frame, so a hold of 1 adds none here.
        run(frames - 1);
        release_at(on(cell));
        // One frame passes with the typed key held down in the input, and the next lets it go.
        run(2);
    }
    void touch(std::initializer_list<Cell> cells) {
        for (const Cell cell : cells) hold(cell, 1);
    }
    /// What has been typed since the last call.
    std::string take_text() {
        std::string text = ui_get_text(ui, box);
        ui_set_text(ui, box, "");
        return text;
    }
    std::string type_row(int row, int first, int last) {
        for (int column = first; column <= last; ++column) touch({{row, column}});
        return take_text();
    }
};

TEST_P(Keyboards, EveryKeyTypesItsLabel) {
    EXPECT_EQ(type_row(0, 0, 9), "qwertyuiop");
    // Eleven cells are touched but only nine letters appear: the last two cells type nothing.
    EXPECT_EQ(type_row(1, 0, 10), "asdfghjkl");
    EXPECT_EQ(type_row(2, 1, 9), "zxcvbnm!?");
    // The cell in column 10 types nothing but changes the layer, which is why the rows that follow
    // give digits and signs. Columns 2 to 8 are the space bar, hence seven spaces.
    EXPECT_EQ(type_row(3, 1, 10), ",       .");
    EXPECT_EQ(type_row(0, 0, 9), "1234567890");
    EXPECT_EQ(type_row(1, 0, 10), "@#$_&-+()/");
    EXPECT_EQ(type_row(2, 0, 10), "~\\%*\"':;!?`");
    EXPECT_EQ(type_row(3, 1, 9), "<       >");
}

TEST_P(Keyboards, EditsWithBackspaceAndTheArrows) {
    // "qwe" has its caret at 3. Two steps left and one right bring it to 2, backspace removes the
    // w, and {-1, 3} does nothing. The comma then goes in at 1.
    touch({q, {0, 1}, {0, 2}, {-1, 9}, {-1, 9}, {-1, 10}, backspace, {-1, 3}, comma});
    EXPECT_EQ(take_text(), "q,e");
}

TEST_P(Keyboards, ShiftLastsForOneLetterAndCapsLockUntilTheNextTap) {
    // The comma does not use up the shift, the first q does. Two taps on shift cancel each other.
    touch({shift, comma, q, q, shift, shift, q});
    EXPECT_EQ(take_text(), ",Qqq");
    hold(shift, 30);
    touch({q, q, shift, q});
    EXPECT_EQ(take_text(), "QQq");
    // Changing the layer drops a pending shift, so the q is small after going there and back.
    touch({shift, layer, layer, q});
    EXPECT_EQ(take_text(), "q");
}

TEST_P(Keyboards, ALongPressTypesTheDigitOrNothing) {
    // The eight holds leave only four characters. The 1 and the 0 are what the same cells type in
    // the other layer, and 60 frames still give a single 0, so a held key does not repeat. The
    // long holds of a and of backspace leave no trace.
    for (const int frames : {20, 21, 22, 23}) hold(q, frames);
    hold({0, 9}, 60);
    hold({1, 0}, 30);
    hold(backspace, 30);
    hold(comma, 22);
    EXPECT_EQ(take_text(), "q10,");
}

TEST_P(Keyboards, OnlyAPressBegunOnItTypes) {
    press_at({30, 30});
    release_at(on(q));
    // An x of 2 is at the far left of the row and still types its first letter.
    click_overlay({2, on({1, 0}).y});
    run();
    EXPECT_EQ(take_text(), "a");
}

TEST_P(Keyboards, NoKeyStaysDownWhenThePointerMovesOn) {
    // With room for no characters the box stays empty, so the test looks at the key in the input
    // alone.
    ui_textbox_set_maxchar(ui, box, 0);
    click_overlay(on(q));
    point_at_overlay(nowhere);
    run();
    EXPECT_TRUE(runtime.input.held(Key::q));
    run();
    EXPECT_FALSE(runtime.input.any_key_held());
}

TEST_P(Keyboards, NoKeyStaysDownWhenItVanishesAtOnce) {
    ui_textbox_set_maxchar(ui, box, 0);
    // Without the effect the keyboard disappears at once instead of sliding out, with the key from
    // the last touch still to be released.
    ui.ui_keyboard->ui_effect = false;
    const std::function<void()> ways[] = {
        [&] { ui_keyboard_hide(ui); },
        [&] { ui.ui_global_config->enable_keyboard = false; },
    };
    for (const auto& vanish : ways) {
        // The keyboard has to be turned on before it is shown, because ui_keyboard_show fails
        // while it is off, as the second way leaves it.
        ui.ui_global_config->enable_keyboard = true;
        ui_keyboard_show(ui);
        press_at(on(q));
        release_at(on(q));
        vanish();
        run();
        EXPECT_TRUE(runtime.input.held(Key::q));
        run();
        EXPECT_FALSE(runtime.input.any_key_held());
    }
}

TEST_P(Keyboards, HoldsTheInputUntilAPressAboveHidesIt) {
    const Handle checkbox = ui_checkbox_create(ui, 0, 100, automatic, "");
    touch({layer});
    // A press on the target box itself does not hide the keyboard.
    click_overlay({30, 30});
    EXPECT_TRUE(ui_keyboard_get_shown(ui));

    click_overlay({15, 115});
    EXPECT_FALSE(ui_keyboard_get_shown(ui) || ui_get_focus(ui, box) ||
                 ui_get_checked(ui, checkbox));
    EXPECT_EQ(ui.ui_keyboard->ui_fn, Layer::letters);
    // The slide is still under way here, yet the next click already reaches the checkbox.
    EXPECT_NEAR(ui.ui_keyboard->ui_top, 0.6, 1e-9);
    click_overlay({15, 115});
    EXPECT_TRUE(ui_get_checked(ui, checkbox));
    EXPECT_THAT(take_reports(), ElementsAre(not_found)) << "the sliding keyboard has no target";
}

TEST_P(Keyboards, AsksAfterATargetThatIsGoneAndHidesOnAPressAbove) {
    ui_destroy(ui, box);
    run();
    EXPECT_TRUE(ui_keyboard_get_shown(ui));
    click_overlay({30, 30});
    EXPECT_FALSE(ui_keyboard_get_shown(ui));
    // Several frames pass without the target, but only one report is made.
    EXPECT_THAT(take_reports(), ElementsAre(not_found));
}

TEST_P(Keyboards, TurnedOffItGivesTheInputBackAndCannotBeShown) {
    touch({q});
    ui_keyboard_hide(ui);
    ui.ui_global_config->enable_keyboard = false;
    run();
    EXPECT_TRUE(as(box).ui_active);
    EXPECT_FALSE(ui_keyboard_show(ui));
    EXPECT_THAT(take_reports(), ElementsAre("Keyboard not initialize!"));
}

TEST_P(Keyboards, KeepsItsOwnFontWhenItsTargetIsPressed) {
    ui_set_text_font(ui, box, runtime.fonts.add({.size = 10}));
    ui.ui_keyboard->ui_font = runtime.fonts.add({.size = 20});
    press_at({30, 30});
    // The keyboard's font must still be set on the pen at the end of the frame in which the box,
    // with another font, was pressed.
    EXPECT_EQ(runtime.canvas.pen.font, ui.ui_keyboard->ui_font);
}

INSTANTIATE_TEST_SUITE_P(On, Keyboards, testing::Values(PlatformType::desktop, PlatformType::touch),
                         [](const auto& test) {
                             return test.param == PlatformType::touch ? "Touch" : "Desktop";
                         });

}  // namespace
}  // namespace toolkit
