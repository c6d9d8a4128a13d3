// Random operations with awkward arguments and stale handles, between random input. Most of what
// it can find, the sanitizers report.
#include "toolkit_rig.h"

namespace toolkit {
namespace {

// One round mixes calls on the toolkit with input, then checks that the registry and the input are
// consistent, then upsets the toolkit before the next round. Results of single calls are ignored,
// since many of them are meant to be refused.
struct RandomRun : ToolkitTest {
    // Handles are added but never removed, so those of destroyed controls stay in use. The first
    // entry means that any() has something to return from the start.
    std::vector<Handle> handles{Handle::none};

    // Gives 0 to count - 1, so count must be at least 1.
    int below(std::size_t count) { return runtime.random.integer(0, static_cast<int>(count) - 1); }
    template <class T>
    T one_of(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }
    // True three times out of four.
    bool flag() { return below(4) > 0; }
    // From -1 to 4, so both ends of a short list are overstepped now and then.
    int index() { return below(6) - 1; }
    double number() {
        // Three times out of four a whole number from 0 to 299. The rest are negative, fractional,
        // huge, infinite or not a number.
        return below(4) > 0 ? below(300)
                            : one_of<double>({-1, -1, 0, -30, 0.5, 1e300, INFINITY, NAN});
    }
    std::string text() {
        // Among these are characters of several bytes, a byte that UTF-8 never uses, followed by a
        // character that breaks off after two of its three bytes, and a longer run of letters.
        return one_of({"", "a", "añ€#\\#", "\xff\xe2\x82", "aaaaaaaaaaaaaaaaaaaaaa"});
    }
    /// Mostly a recent one.
    Handle any() {
        // Picks among the last 16 entries, or among all while there are fewer. With 40 handles the
        // index is 24 to 39.
        return handles[handles.size() - 1 - below(std::min<std::size_t>(handles.size(), 16))];
    }

    Handle create() {
        // Values in braces are evaluated from left to right, so x is drawn before y.
        const Vec2 at{number(), number()};
        const Vec2 size{number(), number()};
        switch (below(10)) {
            case 0: return ui_button_create(ui, at.x, at.y, size.x, size.y, text());
            case 1: return ui_textbox_create(ui, at.x, at.y, size.x, size.y, text());
            case 2: return ui_checkbox_create(ui, at.x, at.y, size.x, text());
            case 3: return ui_radio_create(ui, at.x, at.y, size.x, text());
            case 4: return ui_switch_create(ui, at.x, at.y, size.x, size.y, text());
            case 5: return ui_range_create(ui, at.x, at.y, size.x, size.y);
            case 6: return ui_select_create(ui, at.x, at.y, size.x, size.y, text());
            case 7: return ui_tab_create(ui, at.x, at.y, size.x, size.y, number());
            case 8: return ui_sidenav_create(ui, at.x, at.y, size.x, size.y);
            // The page field of a new item is a handle too and joins the others, whatever control
            // the item was offered to.
            default: return ui_item_add(ui, any(), text()).page;
        }
    }

    void operate() {
        const Handle control = any();
        const Vec2 pair{number(), number()};
        // Both case 0 and the default create a control, which makes that one operation in twelve
        // and keeps the supply of live controls up.
        switch (below(24)) {
            case 0: handles.push_back(create()); break;
            case 1: ui_destroy(ui, control); break;
            case 2: ui_set_size(ui, control, pair.x, pair.y); break;
            case 3: ui_set_padding(ui, control, pair.x, pair.y); break;
            case 4: ui_set_position(ui, control, pair.x, pair.y); break;
            case 5: ui_set_text(ui, control, text()); break;
            case 6: ui_set_enable(ui, control, flag()); break;
            case 7: ui_set_focus(ui, control, flag()); break;
            case 8: ui_item_add(ui, control, text()); break;
            case 9: ui_item_delete(ui, control, index()); break;
            case 10: ui_item_set_selected(ui, control, index()); break;
            case 11: ui_item_get_text(ui, control); break;
            case 12: ui_get_entered(ui, control); break;
            case 13: ui_button_clicked(ui, control); break;
            case 14: ui_textbox_changed(ui, control); break;
            case 15: ui_textbox_set_password(ui, control, !flag()); break;
            case 16: ui_range_set_limit(ui, control, pair.x, pair.y); break;
            case 17: ui_range_set_max(ui, control, pair.x); break;
            case 18: ui_range_set_value(ui, control, pair.x); break;
            case 19: ui_tab_get_surface(ui, control, index()); break;
            case 20: ui_tab_apply(ui, control, any()); break;
            case 21: ui_sidenav_apply(ui, control, any()); break;
            case 22: ui_sidenav_get_surface(ui, control); break;
            default: handles.push_back(create());
        }
    }

    void act() {
        switch (below(8)) {
            // Press and release are separate choices, so the button can stay down over several
            // steps while controls are changed or destroyed.
            case 0: press_button(); break;
            case 1: release_button(); break;
            case 2: type(one_of({"a", "é", "#"})); break;
            case 3:
                tap(one_of({Key::enter, Key::left, Key::right, Key::backspace, Key::del}));
                break;
            case 4: flag() ? ui_keyboard_hide(ui) : ui_keyboard_show(ui); break;
            // Three choices out of eight end here. The range goes below zero, to points outside
            // the picture.
            default: click_overlay({runtime.random.real(-10, 450), runtime.random.real(-10, 550)});
        }
        run();
    }

    void upset() {
        switch (below(4)) {
            case 0: ui_start(ui); break;
            // After an end the whole next round runs on a toolkit that is not started, and
            // controls created in it stay outside the registry.
            case 1: ui_end(ui); break;
            case 2: ui_clear_all(ui); break;
            default: runtime.canvas.lose_surfaces();
        }
    }
};

TEST_F(RandomRun, BreaksNothingAndLeavesTheInputHeldOnlyByWhatIsOpen) {
    for (int round = 0; round < 60; ++round) {
        for (int step = 0; step < 50; ++step) {
            // Four operations for each input over 60 rounds of 50 steps come to 12000 operations.
            for (int i = 0; i < 4; ++i) operate();
            act();
        }
        // Needed before the checks when the last upset was an end.
        if (!ui.started()) ui_start(ui);
        // The keyboard holds the input as well, so it is hidden and given a frame before the
        // popups are looked at.
        ui_keyboard_hide(ui);
        run();
        const bool any_open = std::ranges::any_of(handles, [this](Handle handle) {
            // The lookup has to come first: for a stale handle it finds nothing, and as() is then
            // not called.
            return ui.find<Popup>(handle) && as<Popup>(handle).ui_open;
        });
        // Inactive controls are allowed only while a popup is open. With none open, an inactive
        // one would mean that the input was never given back.
        ASSERT_TRUE(any_open || std::ranges::all_of(ui.ui_global_controls(), &Control::ui_active));
        for (const Control* control : ui.ui_global_controls()) {
            // Looking up a registered control by its own handle must lead to that same object.
            ASSERT_EQ(ui.find(control->handle), control);
        }
        upset();
    }
    // The refused calls have logged many reports, which this test does not judge.
    log.lines.clear();
}

}  // namespace
}  // namespace toolkit
