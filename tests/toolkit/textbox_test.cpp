/*
 * Types into a textbox and checks the text, the caret, the visible part of the text and the label.
 * The fixture clicks the box first, so it has the focus when a test starts. Carets are counted in
 * characters, not bytes. Helpers press real keys and run frames, and the results are then read
 * from the fields of the box or from the pixels of a picture.
 */
#include "toolkit_rig.h"

namespace toolkit {
namespace {

struct TextBoxes : ToolkitTest {
    const Handle handle = ui_textbox_create(ui, 100, 100, 200, 20, "Name");
    TextBox& box = as<TextBox>(handle);

    TextBoxes() { click_overlay({290, 110}); }
    void tap_times(Key key, int count) {
        while (count-- > 0) tap(key);
    }
    // Positions are worked out from measured text, so the tests do not depend on the widths of a
    // certain font.
    double width_of(std::string_view text) { return ui.paint.measure(text).x; }
};

TEST_F(TextBoxes, EditsByCharacters) {
    // The caret starts at 5 and goes back to 3. Delete removes the €, then a step left and
    // backspace remove the ñ, leaving "a#z" with the caret at 1. One step right and the é give
    // "a#éz" and 3.
    type("añ#€z");
    tap_times(Key::left, 2);
    tap(Key::del);
    tap(Key::left);
    tap(Key::backspace);
    tap(Key::right);
    type("é");
    EXPECT_EQ(box.ui_text, "a#éz");
    EXPECT_EQ(box.ui_beam_position, 3);
}

TEST_F(TextBoxes, AHeldKeyActsOnlyWhenItRepeats) {
    type("abcd");
    press(Key::backspace);
    run(10);
    EXPECT_EQ(box.ui_text, "abc");
    // A second press without a release stands for a repeat. Ten frames of holding the key remove
    // nothing by themselves.
    press(Key::backspace);
    run(10);
    EXPECT_EQ(box.ui_text, "ab");
}

TEST_F(TextBoxes, IgnoresKeysUnlessFocusedEditableAndEnabled) {
    ui_textbox_set_readonly(ui, handle, true);
    type("a");
    click_overlay(nowhere);
    // A box that is read-only keeps its focus when the click goes elsewhere, unlike the editable
    // one further down.
    EXPECT_TRUE(box.ui_focus);
    ui_textbox_set_readonly(ui, handle, false);
    ui_set_enable(ui, handle, false);
    type("b");
    ui_set_enable(ui, handle, true);
    click_overlay(nowhere);
    type("c");
    click_overlay({110, 110});
    type("d");
    EXPECT_EQ(box.ui_text, "d");
}

TEST_F(TextBoxes, LimitsWhatIsTyped) {
    const auto typed_with = [&](Acceptable set, int limit) {
        ui_set_text(ui, handle, "");
        ui_textbox_set_acceptable(ui, handle, set);
        ui_textbox_set_maxchar(ui, handle, limit);
        type("a1 B2");
        return box.ui_text;
    };
    EXPECT_EQ(typed_with(Acceptable::letters, unlimited), "aB");
    EXPECT_EQ(typed_with(Acceptable::digits, unlimited), "12");
    EXPECT_EQ(typed_with(Acceptable::anything, 3), "a1 ");
    // Deleting works at the limit and makes room again: "a1 " becomes "a1", and one more character
    // fits.
    tap(Key::backspace);
    type("z");
    EXPECT_EQ(box.ui_text, "a1z");
    EXPECT_EQ(typed_with(Acceptable::anything, 0), "");
}

TEST_F(TextBoxes, TheWindowFollowsTheCaret) {
    // The width has room for five digits and one pixel more.
    ui_set_size(ui, handle, width_of("01234") + 1, 20);
    type("0123456789");
    EXPECT_EQ(box.ui_alias_text, "56789");
    // Five steps take the caret from 10 to 5, the left edge of the visible part, which does not
    // move. Two more take it to 3 and the part then starts there. Six to the right bring it to 9,
    // which becomes the new end.
    tap_times(Key::left, 5);
    EXPECT_EQ(box.ui_alias_text, "56789");
    tap_times(Key::left, 2);
    EXPECT_EQ(box.ui_alias_text, "34567");
    tap_times(Key::right, 6);
    EXPECT_EQ(box.ui_alias_text, "45678");

    // The click falls just after the second visible character. The visible part starts at 4, so
    // the caret goes to 4 + 2 = 6.
    click_overlay({100 + width_of("45") + 1, 110});
    EXPECT_EQ(box.ui_beam_position, 6);
}

TEST_F(TextBoxes, ACaretBeyondANewTextComesToItsEnd) {
    type("abcdef");
    // The caret was at 6 and the new text has two characters, so it comes to 2 and backspace
    // removes the y.
    ui_set_text(ui, handle, "xy");
    tap(Key::backspace);
    EXPECT_EQ(box.ui_text, "x");
}

TEST_F(TextBoxes, APasswordKeepsItsCaretAtTheEnd) {
    ui_textbox_set_password(ui, handle, true);
    type("ab");
    tap(Key::left);
    // Neither the arrow nor a click at the very start moves the caret of a password, so the c is
    // appended.
    click_overlay({101, 110});
    type("c");
    EXPECT_EQ(box.ui_text, "abc");
}

TEST_F(TextBoxes, TheLabelFloatsWithTheFocusOrAText) {
    const double travel = 0.85 * ui.paint.line_height();
    run(3);
    EXPECT_EQ(box.ui_label_top, travel);
    press_at(nowhere);
    // The label falls by 8 a frame and stops at 0 instead of going below. In the other direction a
    // single frame is enough once there is a text.
    EXPECT_EQ(box.ui_label_top, travel - 8);
    run(3);
    EXPECT_EQ(box.ui_label_top, 0);
    ui_set_text(ui, handle, "x");
    run();
    EXPECT_EQ(box.ui_label_top, travel);
}

TEST_F(TextBoxes, AFloatedLabelStaysWhenItsTravelShrinks) {
    ui_set_padding(ui, handle, 0, 6);
    run(4);
    const double raised = box.ui_label_top;
    EXPECT_EQ(raised, 0.85 * ui.paint.line_height() + 6);
    ui_set_padding(ui, handle, 0, 0);
    run();
    // The label is now higher than its new travel of 0.85 lines and is not pulled down to it. When
    // the focus goes, it falls from where it stands.
    EXPECT_EQ(box.ui_label_top, raised);
    press_at(nowhere);
    EXPECT_EQ(box.ui_label_top, raised - 8);
}

TEST_F(TextBoxes, AStepEventHearsOfEachNewCharacterOnce) {
    int changes = 0;
    // The hook runs in each frame, so a change reported for more than one frame would raise the
    // count above 3, as would one reported in the five idle frames.
    on_step = [&] { changes += ui_textbox_changed(ui, handle); };
    type("abc");
    run(5);
    EXPECT_EQ(changes, 3);
}

TEST_F(PictureTest, ABoxNarrowerThanACharacterNeverShowsOne) {
    const Handle box = ui_textbox_create(ui, 100, 100, 0, automatic, "");
    ui_set_focus(ui, box, true);
    const auto inked_right_of_the_caret = [this] {
        const platform::Image picture = screenshot();
        int inked = 0;
        for (int y = 96; y < 125; ++y) {
            // Starts at 103 to leave out the caret, which stands at the left edge near 100.
            for (int x = 103; x < 125; ++x) inked += picture.at(x, y).colour() != base::white;
        }
        return inked;
    };
    for (int frame = 0; frame < 3; ++frame) {
        // The picture is checked after each character, so a letter that shows for only a moment is
        // noticed. The text itself is still stored in full.
        type("W");
        EXPECT_EQ(inked_right_of_the_caret(), 0) << frame;
    }
    EXPECT_EQ(ui_get_text(ui, box), "WWW");
}

TEST_F(PictureTest, APasswordShowsDotsAndABlinkingCaret) {
    const Handle box = ui_textbox_create(ui, 100, 100, automatic, automatic, "");
    ui_textbox_set_password(ui, box, true);
    ui_set_text(ui, box, "secret");
    ui_set_focus(ui, box, true);
    const int middle = 100 + base::truncate(ui.paint.line_height() / 2);
    int frames_with_caret = 0;
    for (int frame = 0; frame < 61; ++frame) {
        run();
        // The column at 172 is just past the six dots and is inked only while the caret shows, in
        // 29 of the 61 frames.
        frames_with_caret += pixel(172, middle) == 0x9E9E9E;
    }
    EXPECT_EQ(frames_with_caret, 29);
    // Ink to the left belongs to the dots, and a few pixels past the caret the box is still white.
    EXPECT_EQ(pixel(162, middle), 0x9E9E9E);
    EXPECT_EQ(pixel(176, middle), 0xFFFFFF);
}

}  // namespace
}  // namespace toolkit
