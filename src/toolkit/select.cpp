/*
 * Draws a field that shows the chosen item and, while open, a list of rows over it. One draw call
 * does a whole frame: `run` measures the field, takes input that may open the list, draws the
 * field, then steps the list, handles a release on it and draws it. Opening comes before the
 * list's turn, so a list opened in this frame already unfolds in it. `ui_clicked` decides whether
 * a release chooses, and `ui_top` how much of the panel is drawn.
 */
#include "toolkit/select.h"

namespace toolkit {
namespace {

constexpr double row_indent = 16;
constexpr Rect list_shadows[] = {
    {4, 3, 4, 4}, {3, 2, 3, 3}, {2, 1, 2, 2}, {1, 0, 1, 2}, {1, 0, 1, 1},
};

// A row is wider than the field by the indent and 20 higher: a field of 200 by 30 has rows of 216
// by 50.
constexpr Vec2 row_size(Vec2 content_size) {
    return content_size + Vec2{row_indent, 20};
}

}  // namespace

Handle ui_select_create(Toolkit& ui, double x, double y, double width, double height,
                        std::string label) {
    return ui.create<Select>(ui.settings(), Vec2{x, y}, given_size(width, height), std::move(label))
        .handle;
}

void ui_select_draw(Toolkit& ui, Handle control) {
    ui.draw<Select>(control, __func__);
}

Select::Select(const Config& config, Vec2 corner, Sized size, std::string label)
    : Popup(ControlType::select, corner, config, effect_step(config, 40)),
      Sized(size),
      WithLabel{std::move(label)},
      WithFont{config.default_text_font},
      WithLabelFont{config.default_label_font} {}

int Select::add(std::string text) {
    // The search comes before the text is added, so a new text gives the position it is about to
    // take. A repeated one is added again but gives the earlier position: adding B to A, B gives
    // 1.
    const auto position = std::ranges::find(ui_items, text) - ui_items.begin();
    ui_items.push_back(std::move(text));
    return static_cast<int>(position);
}

void Select::remove(Toolkit& ui, int position) {
    if (item_at(ui_items, position)) ui_items.erase(ui_items.begin() + position);
    if (ui_open && ui_items.empty()) close_list(ui);
}

std::string_view Select::chosen_or(std::string_view fallback) const {
    const std::string* chosen = item_at(ui_items, ui_selected);
    return chosen ? *chosen : fallback;
}

std::optional<bool> Select::entered(Toolkit& ui) const {
    const Vec2 size = measure(ui.paint);
    return read_pointer(ui).over(outer_box(ui_open ? list_box(size).size() : size));
}

void Select::run(Toolkit& ui) {
    const Vec2 size = measure(ui.paint);
    draw_field(ui.paint, size, ui_enable ? open_on_input(ui, size) : Contact{});
    if (ui_enable) run_list(ui, size);
    if (!ui_open) mark_focus(ui, spread(outer_box(size), {0, 0, 1, 1}));
}

Vec2 Select::measure(Painter& paint) const {
    paint.select_font(ui_font);
    return size_or({field_width, paint.line_height()});
}

Rect Select::list_box(Vec2 size) const {
    return Rect::at(position(), row_size(size) * Vec2{1, static_cast<double>(ui_items.size())});
}

Contact Select::open_on_input(Toolkit& ui, Vec2 size) {
    const Pointer pointer = read_pointer(ui);
    const bool over = pointer.over(outer_box(size));
    const bool enter = enter_pressed(ui);
    // The open list lies over the field, so a click on its first row touches the field too;
    // without this it could go on to `take_input` and open the list again.
    if (ui_open && contact(pointer, over, enter).engaged) return {};

    const Contact touch = take_input(pointer, over, enter);
    if (touch.triggered) open(ui);
    return touch;
}

void Select::run_list(Toolkit& ui, Vec2 size) {
    const Rect list = list_box(size);
    // A list that the pointer cannot reach would never be armed, and keep the input for good.
    if (ui_open && list.empty()) close_list(ui);
    if (!ui_open) {
        // Folded again, so that the next opening unfolds from the start.
        ui_top = 0;
        return;
    }
    animate(ui_top, true);

    const Pointer pointer = read_pointer(ui);
    std::optional<int> row;
    // With rows 50 high, a pointer 120 below the corner gives 2.4 and so row 2, counted from 0.
    // The test uses the list's full height, even while it is still unfolding.
    if (pointer.over(list)) row = base::truncate((pointer.position.y - ui_y) / row_size(size).y);
    if (pointer.released) release_on(ui, row);
    draw_list(ui.paint, size, row);
}

void Select::release_on(Toolkit& ui, std::optional<int> row) {
    if (!ui_clicked) {
        // A first release off the list leaves it open and still unarmed.
        ui_clicked = row.has_value();
        return;
    }
    if (row) {
        ui_selected = *row;
        ui_focus = true;
    }
    close_list(ui);
}

void Select::close_list(Toolkit& ui) {
    // Disarmed here, or the release of the next opening click would choose a row at once.
    ui_clicked = false;
    close(ui);
}

void Select::draw_field(Painter& paint, Vec2 size, const Contact& contact) const {
    const bool with_shadow = ui_enable && ui_shadow;
    const Colour text_colour = ui_enable ? ui_foreground_colour : light_grey;
    const Rect content = content_box(size);
    const Vec2 line_end = outer_box(size).bottom_right();
    const Vec2 line_start{ui_x, line_end.y};
    if (with_shadow) {
        paint.line(line_start + one_down, line_end + one_down, 1, shadow(contact.shadow_alpha()));
    }
    paint.line(line_start, line_end, 1, ui_enable ? background() : light_grey);

    const Vec2 arrow{content.right, content.centre().y};
    paint.triangle(arrow + Vec2{-8, 0}, arrow, arrow + Vec2{-4, 4}, text_colour);
    paint.shadowed_text({content.left, arrow.y}, chosen_or("Choose your option"), text_colour,
                        with_shadow, left_middle);

    paint.select_font(ui_label_font);
    paint.text({content.left, ui_y - raised_label_scale * paint.line_height()}, ui_label,
               ui_enable ? background() : grey, {.scale = raised_label_scale});
}

void Select::draw_list(Painter& paint, Vec2 size, std::optional<int> lit_row) const {
    // Only the panel unfolds; the rows keep their places while their text fades in. A list 150
    // high with `ui_top` at 0.5 has a panel 75 high.
    const Rect panel = Rect::at(position(), list_box(size).size() * Vec2{1, ui_top});
    if (ui_shadow) {
        for (const Rect& reach : list_shadows) {
            paint.rect(spread(panel, reach), shadow(0.02 * ui_top));
        }
    }
    paint.rect(panel, {base::white, ui_top});

    Rect row = Rect::at(position(), row_size(size));
    const Vec2 pitch{0, row.height()};
    if (lit_row) paint.rect(row.moved(pitch * *lit_row), pale_grey);
    paint.select_font(ui_font);
    for (const std::string& item : ui_items) {
        paint.shadowed_text({row.left + row_indent, row.centre().y}, item, {background(), ui_top},
                            ui_shadow, left_middle);
        row = row.moved(pitch);
    }
}

}  // namespace toolkit
