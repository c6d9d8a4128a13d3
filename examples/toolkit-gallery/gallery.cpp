/*
 * Shows the toolkit's controls on one screen and prints beside them what a game would read back.
 * Creation sets up the window, fonts and toolkit defaults before any control is made, then builds
 * two columns, the tabs and the drawer, keeping the handles that are needed later. Each step
 * counts clicks and passes the debug switch on to the toolkit. Each overlay draw paints the
 * backdrop and labels, fills the selected page and the open drawer through their own surfaces, and
 * then has the toolkit draw its controls.
 */
#include "gallery.h"

using namespace toolkit;

namespace {

constexpr Colour dark = Colour::from_rgb(0x37474F);
constexpr Colour faint = Colour::from_rgb(0x78909C);

// The columns span 32 to 284 and 332 to 584, and the tabs 632 to 968, which leaves the same margin
// of 32 on both sides of the 1000 wide window.
constexpr double enabled_x = 32;
constexpr double disabled_x = 332;
constexpr double tabs_x = 632;
constexpr double column_width = 252;
constexpr double tabs_width = 336;
constexpr double caption_y = 80;
/// Nothing that takes input lies below this, where the keyboard comes in.
constexpr double readings_y = 456;
constexpr Vec2 drawer_icon{20, 20};

// The order must be that in which create_tabs adds the pages, because draw_page compares these
// values with the selected index.
enum Page { account_page, sound_page, about_page };

std::string yes_or_no(bool answer) {
    return answer ? "yes" : "no";
}

}  // namespace

void Gallery::on_create() {
    runtime().display.set_window_size(size);
    runtime().display.set_surface_size(size);
    text_font_ = runtime().fonts.add({.family = "DejaVu Sans", .size = 12});
    title_font_ = runtime().fonts.add({.family = "DejaVu Sans", .size = 14, .bold = true});

    // The toolkit is started before its config and keyboard are reached through the pointers in
    // ui_.
    ui_start(ui_);
    Config& config = *ui_.ui_global_config;
    config.default_text_font = config.default_label_font = text_font_;
    config.default_foreground_colour = dark;
    ui_.ui_keyboard->ui_font = title_font_;

    column_ = create_column(enabled_x, true);
    // Only the name box of the disabled column is used again, to give it a text; the other handles
    // are dropped, as nothing reads these controls later.
    ui_set_text(ui_, create_column(disabled_x, false).name, "Wren");
    create_tabs();
    create_drawer();
}

// Everything is placed from x, so both columns are alike. Two buttons of 118 with a gap of 16 fill
// the column width of 252.
Gallery::Column Gallery::create_column(double x, bool enabled) {
    const Column made{
        .raised = ui_button_create(ui_, x, 116, 118, 36, "BUTTON"),
        .flat = ui_button_create(ui_, x + 134, 116, 118, 36, "FLAT"),
        .name = ui_textbox_create(ui_, x, 188, column_width, 24, "Name"),
        .town = ui_select_create(ui_, x, 248, column_width, 24, "Town"),
        .checkbox = ui_checkbox_create(ui_, x - 8, 288, automatic, "Checkbox"),
        .toggle = ui_switch_create(ui_, x + 134, 295, automatic, automatic, "Switch"),
        .day = ui_radio_create(ui_, x - 7, 330, automatic, "Day"),
        .night = ui_radio_create(ui_, x + 130, 330, automatic, "Night"),
        .range = ui_range_create(ui_, x, 400, column_width, automatic),
    };
    ui_set_foreground_colour(ui_, made.raised, base::white);
    ui_button_set_flat(ui_, made.flat, true);
    ui_set_background_colour(ui_, made.flat, Colour::from_rgb(0xB2DFDB));
    ui_set_foreground_colour(ui_, made.name, faint);
    for (const char* town : {"Tarnwick", "Oakhollow", "Fenmere"}) ui_item_add(ui_, made.town, town);
    // The column's x doubles as the group number, 32 or 332, so that the two columns' radio
    // buttons form separate groups.
    for (const Handle radio : {made.day, made.night}) ui_radio_set_group(ui_, radio, x);
    for (const Handle toggle : {made.checkbox, made.toggle, made.day}) {
        ui_set_checked(ui_, toggle, true);
    }
    ui_range_set_limit(ui_, made.range, 10, 90);
    ui_range_set_value(ui_, made.range, 60);
    ui_set_label_font(ui_, made.range, text_font_);

    for (const Handle control : {made.raised, made.flat, made.name, made.town, made.checkbox,
                                 made.toggle, made.day, made.night, made.range}) {
        // Comes last, once texts, checks and values are set, so that both columns go through the
        // same setup.
        ui_set_enable(ui_, control, enabled);
    }
    return made;
}

void Gallery::create_tabs() {
    tabs_ = ui_tab_create(ui_, tabs_x, 116, tabs_width, 40, 168);
    ui_set_background_colour(ui_, tabs_, base::white);
    const Handle account = ui_item_add(ui_, tabs_, "Account").page;
    const Handle sound = ui_item_add(ui_, tabs_, "Sound").page;
    // The page's handle is not kept: this page holds no control, only the text that draw_page
    // writes.
    ui_item_add(ui_, tabs_, "About");

    // Positions of controls on a page count from the page's corner: 24 + 288 leaves 24 free on the
    // right of the 336 wide page.
    password_ = ui_textbox_create(ui_, 24, 44, 288, 24, "Password");
    ui_textbox_set_password(ui_, password_, true);
    pin_ = ui_textbox_create(ui_, 24, 112, 288, 24, "Four digits");
    ui_textbox_set_acceptable(ui_, pin_, Acceptable::digits);
    ui_textbox_set_maxchar(ui_, pin_, 4);
    for (const Handle box : {password_, pin_}) {
        ui_set_foreground_colour(ui_, box, faint);
        ui_tab_apply(ui_, account, box);
    }

    music_ = ui_switch_create(ui_, 24, 32, automatic, automatic, "Music");
    volume_ = ui_range_create(ui_, 24, 112, 288, automatic);
    for (const Handle control : {music_, volume_}) ui_tab_apply(ui_, sound, control);

    // Starts 48 further right to leave room for the disabled drawer icon, and ends at 968 like the
    // tab bar above.
    const Handle disabled = ui_tab_create(ui_, tabs_x + 48, 384, tabs_width - 48, 40, 0);
    for (const char* name : {"Disabled", "Tabs"}) ui_item_add(ui_, disabled, name);
    ui_set_enable(ui_, disabled, false);
}

void Gallery::create_drawer() {
    ui_set_enable(ui_, ui_sidenav_create(ui_, tabs_x, 392, automatic, automatic), false);

    drawer_ = ui_sidenav_create(ui_, drawer_icon.x, drawer_icon.y, automatic, 300);
    use_keyboard_ = ui_switch_create(ui_, 0, 72, automatic, automatic, "On-screen keyboard");
    debug_mode_ = ui_switch_create(ui_, 0, 120, automatic, automatic, "Outline the focus");
    ui_set_checked(ui_, use_keyboard_, true);
    for (const Handle member : {use_keyboard_, debug_mode_}) {
        ui_sidenav_apply(ui_, drawer_, member);
        // Placed relative to the icon, a member is left for the gallery to draw into the panel.
        ui_tab_apply(ui_, drawer_, member);
    }
}

void Gallery::on_step() {
    for (const Handle button : {column_.raised, column_.flat}) {
        // Each button adds its own click, so two clicked in one step count as two.
        if (ui_button_clicked(ui_, button)) ++clicks_;
    }
    // Copied on every step, so the switch takes effect without an event of its own.
    ui_.ui_global_config->debug_mode = ui_get_checked(ui_, debug_mode_);
}

void Gallery::on_draw_overlay(platform::Canvas& canvas) {
    header(ui_);
    footer(ui_);
    draw_text({64, 21}, "Toolkit gallery", base::white, title_font_);
    draw_text({enabled_x, size.height - 41},
              "The menu icon opens the drawer. A text box calls up "
              "the keyboard; hold a top-row key for its digit.",
              dark, text_font_);
    draw_text({enabled_x, caption_y}, "Enabled", faint, title_font_);
    draw_text({disabled_x, caption_y}, "Disabled", faint, title_font_);
    draw_text({tabs_x, caption_y}, "Tabs", faint, title_font_);
    draw_readings();

    draw_page(canvas);
    // The result of find is dereferenced at once, so drawer_ must name an existing drawer;
    // create_drawer has made it by then.
    if (ui_.find<Sidenav>(drawer_)->ui_open) draw_drawer(canvas);
    ui_draw_all(ui_);
    offer_keyboard();
}

void Gallery::draw_page(platform::Canvas& canvas) {
    const int page = ui_item_get_selected(ui_, tabs_);
    // The variable is not read again. It is held to the end of the method so that everything below
    // lands on the page's surface, and the visible area is that of the page.
    const auto into_page = canvas.draw_into(ui_tab_get_surface(ui_, tabs_, page));
    ui_.paint.rect(canvas.visible_area(), base::white);
    // The controls of a page that is not selected are not drawn here.
    if (page == account_page) {
        ui_textbox_draw(ui_, password_);
        ui_textbox_draw(ui_, pin_);
    } else if (page == sound_page) {
        ui_switch_draw(ui_, music_);
        ui_range_draw(ui_, volume_);
    } else if (page == about_page) {
        draw_text({24, 32}, "A page is a surface, and holds#whatever the game draws into it.", dark,
                  text_font_);
    }
}

void Gallery::draw_drawer(platform::Canvas& canvas) {
    // The offset matches create_drawer, where positions count from the icon. The background and
    // the bar therefore start at the panel's own top left corner and not at {0, 0}.
    const auto into_panel = canvas.draw_into(ui_sidenav_get_surface(ui_, drawer_), -drawer_icon);
    const Rect panel = canvas.visible_area();
    ui_.paint.rect(panel, base::white);
    ui_.paint.rect(Rect::at(panel.top_left(), {panel.width(), bar_height}), teal);
    draw_text({0, 1}, "Settings", base::white, title_font_);
    ui_switch_draw(ui_, use_keyboard_);
    ui_switch_draw(ui_, debug_mode_);
}

// The values are fetched from the controls anew at each draw, so the list needs no updating when
// one changes.
void Gallery::draw_readings() {
    const std::pair<std::string_view, std::string> readings[] = {
        {"Clicks", std::to_string(clicks_)},
        {"Name", ui_get_text(ui_, column_.name)},
        {"Town", ui_item_get_text(ui_, column_.town)},
        {"Checked", yes_or_no(ui_get_checked(ui_, column_.checkbox))},
        {"Night", yes_or_no(ui_get_checked(ui_, column_.night))},
        {"Slider", base::number_to_text(ui_range_get_value(ui_, column_.range))},
    };
    draw_text({enabled_x, readings_y}, "What the game reads", faint, title_font_);
    // The six rows start at 492 and lie 25 apart, the last at 617, above the hint at 679.
    double y = readings_y + 36;
    for (const auto& [name, value] : readings) {
        draw_text({enabled_x, y}, name, faint, text_font_);
        // A value can hold whatever was typed into the name box, so it is escaped before drawing;
        // the fixed names need no escaping.
        draw_text({enabled_x + 134, y}, platform::escape_text(value), dark, text_font_);
        y += 25;
    }
}

void Gallery::draw_text(Vec2 position, std::string_view text, Colour colour, FontId font) {
    // The font is selected on every call, so no caller depends on what was drawn before it.
    ui_.paint.select_font(font);
    ui_.paint.text(position, text, colour);
}

void Gallery::offer_keyboard() {
    // Without a press nothing happens, so a box that merely keeps its focus does not call the
    // keyboard up again.
    if (!ui_.pointer().pressed || !ui_get_checked(ui_, use_keyboard_)) return;
    for (const Handle box : {column_.name, password_, pin_}) {
        // Both are required: a press elsewhere while a box still has the focus brings up no
        // keyboard.
        if (ui_get_focus(ui_, box) && ui_get_entered(ui_, box)) ui_keyboard_show(ui_);
    }
}
