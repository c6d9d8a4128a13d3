/*
 * Draws a bar of tabs with the selected page's surface below it, and keeps the pages, which are
 * records of their own. A draw call works out the bar and the page area, draws the page, takes a
 * press that may select another, then draws the bar and its tabs. `add` and `surface` make a
 * page's surface when it has none, while drawing just skips a lost one. A tab's width is the bar's
 * divided by the number of pages, so code that uses it must first make sure there is one.
 */
#include "toolkit/tab.h"

#include "toolkit/surfaces.h"

namespace toolkit {
namespace {

constexpr double standard_width = 480;
constexpr double standard_content_height = 320;
constexpr double corner_radius = 4;
constexpr Rect bar_shadows[] = {
    {4, 4, 4, 4}, {3, 3, 3, 3}, {2, 2, 2, 2}, {1, 1, 1, 2}, {1, 1, 1, 1},
};

}  // namespace

Handle ui_tab_create(Toolkit& ui, double x, double y, double width, double height,
                     double content_height) {
    return ui.create<TabBar>(ui.settings(), Vec2{x, y}, Sized{width, height}, content_height)
        .handle;
}

const Surface& ui_tab_get_surface(Toolkit& ui, Handle bar, int index) {
    if (!ui.require<WithSelection>(bar, __func__)) return no_surface;
    // Any record with a selection passes the test above, so a select's handle gets this far and
    // gives `no_surface`.
    auto* found = ui.find<TabBar>(bar);
    return found ? found->surface(ui, index) : no_surface;
}

bool ui_tab_apply(Toolkit& ui, Handle page, Handle control) {
    const auto* origin =
        ui.require(control, __func__) ? ui.require<Placed>(page, __func__) : nullptr;
    // The corner is read now, so a page moved later does not take the control along. If x cannot
    // be set, y is not tried.
    return origin && ui.set(control, &Control::ui_start_x, origin->ui_x, __func__) &&
           ui.set(control, &Control::ui_start_y, origin->ui_y, __func__);
}

void ui_tab_draw(Toolkit& ui, Handle bar) {
    ui.draw<TabBar>(bar, __func__);
}

TabBar::TabBar(const Config& config, Vec2 corner, Sized size, double content_height)
    : PaddedControl(ControlType::tab, corner, config, effect_step(config, 40)),
      Sized(size),
      WithFont{config.default_text_font},
      ui_content_height(content_height) {
    // The two defaults change places: the bar is filled with the foreground colour and the names
    // are drawn in the background one.
    ui_background_colour = config.default_foreground_colour;
    ui_foreground_colour = config.default_background_colour;
}

Handle TabBar::add(Toolkit& ui, std::string name) {
    TabItem& page = *ui_items_.emplace_back(&ui.create<TabItem>());
    page.ui_tab_name = std::move(name);
    page.ui_x = ui_x;
    page.ui_y = ui_y + measure(ui.paint).y;
    restore(ui.runtime.canvas, page.ui_tab_surface, page_size());
    return page.handle;
}

void TabBar::remove(Toolkit& ui, int position) {
    if (TabItem** page = item_at(ui_items_, position)) {
        ui.destroy(**page);
        ui_items_.erase(ui_items_.begin() + position);
    }
}

const Surface& TabBar::surface(Toolkit& ui, int position) {
    TabItem** page = item_at(ui_items_, position);
    // A surface that exists is kept as it is, so a changed page size reaches it only when it is
    // made anew.
    return page ? restore(ui.runtime.canvas, (*page)->ui_tab_surface, page_size()) : no_surface;
}

std::optional<bool> TabBar::entered(Toolkit& ui) const {
    return read_pointer(ui).over(Rect::at(position(), measure(ui.paint)));
}

void TabBar::on_destroy(Toolkit& ui) {
    // Pages have handles of their own and would otherwise outlive the bar.
    for (TabItem* page : ui_items_) ui.destroy(*page);
}

void TabBar::run(Toolkit& ui) {
    const Rect bar = Rect::at(position(), measure(ui.paint) + Vec2{2 * ui_padding_horizontal, 0});
    const Rect page_area = Rect::at({bar.left, bar.bottom}, page_size() + padding() * 2);
    // Before the press, since the game has yet to draw the page that it selects.
    draw_page(ui, page_area);
    if (ui_enable) select_on_input(ui, bar);
    draw_bar(ui.paint, bar);
    if (!ui_items_.empty()) draw_tabs(ui.paint, bar);
    mark_focus(ui, spread({bar.left, bar.top, bar.right, page_area.bottom}, {1, 1, 2, 2}));
}

Vec2 TabBar::measure(Painter& paint) const {
    paint.select_font(ui_font);
    return size_or({standard_width, paint.line_height() + 16});
}

Vec2 TabBar::page_size() const {
    return Sized{ui_width, ui_content_height}.size_or({standard_width, standard_content_height});
}

void TabBar::select_on_input(Toolkit& ui, const Rect& bar) {
    const Pointer pointer = read_pointer(ui);
    if (take_input(pointer, pointer.over(bar)).pressed && !ui_items_.empty()) {
        // With four tabs on a bar 500 wide each takes 125, so a press 300 from its left end gives
        // 2.4 and selects tab 2, counted from 0.
        ui_selected = base::truncate((pointer.position.x - bar.left) / tab_width(bar));
        ui_wave = true;
        ui_wave_size = 0;
    }
    if (!ui_wave) return;
    // Settled before the step, so `animate` still runs once without effects and takes the size
    // from 0 to 1 at once. With effects, the frame after the size reaches 1 ends the wave.
    ui_wave = ui_effect && ui_wave_size < 1;
    animate(ui_wave_size, true);
}

void TabBar::draw_page(Toolkit& ui, const Rect& page_area) const {
    TabItem* const* page = item_at(ui_items_, ui_selected);
    if (!page || !ui.runtime.canvas.exists((*page)->ui_tab_surface)) return;

    if (ui_shadow) {
        const Ink edge = shadow(fine_shadow_alpha);
        ui.paint.outline(spread(page_area, {0, -2, 2, 2}), edge);
        ui.paint.outline(spread(page_area, {-1, ui_enable ? 1.0 : -1.0, 1, 1}), edge);
    }
    ui.paint.surface((*page)->ui_tab_surface, page_area.top_left() + padding() + Vec2{1, 0});
}

void TabBar::draw_bar(Painter& paint, const Rect& bar) const {
    if (ui_shadow) {
        for (const Rect& reach : bar_shadows) {
            paint.rounded(spread(bar, reach), corner_radius, shadow(0.015));
        }
        for (const double y : {bar.bottom + 2, bar.bottom + 1}) {
            paint.line({bar.left, y}, {bar.right, y}, 1, shadow(0.2));
        }
    }
    paint.rounded(bar, corner_radius, ui_enable ? background() : light_grey);
}

void TabBar::draw_tabs(Painter& paint, const Rect& bar) const {
    const double width = tab_width(bar);
    const Colour colour = ui_enable ? ui_foreground_colour : grey;
    const Vec2 start{bar.left + ui_selected * width, bar.bottom - 1};
    // The underline grows from the tab's left end and, when enabled, fades in: at 0.5, a tab 125
    // wide has 62.5 of it at half strength.
    paint.line(start, start + Vec2{width * ui_wave_size, 0}, 2,
               {colour, ui_enable ? ui_wave_size : 1});

    Vec2 centre{bar.left + width / 2, bar.centre().y};
    for (const TabItem* page : ui_items_) {
        paint.shadowed_text(centre, page->ui_tab_name, colour, ui_enable && ui_shadow, centred);
        centre.x += width;
    }
}

}  // namespace toolkit
