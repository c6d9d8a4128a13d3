// A bar of equally wide tabs, with the selected page below it; toolkit/items.h adds and removes
// pages. A page is a surface that the game fills: it draws the page's controls into it, each with
// its own draw operation, at positions relative to the page's corner.
#pragma once

#include "toolkit/toolkit.h"

namespace toolkit {

Handle ui_tab_create(Toolkit& ui, double x, double y, double width, double height,
                     double content_height);
/// Made anew if the device has lost it. For an index that names no page, one that does not exist.
const Surface& ui_tab_get_surface(Toolkit& ui, Handle bar, int index);
/// Has the control take the pointer from the page's corner, and so leaves drawing it to the game.
bool ui_tab_apply(Toolkit& ui, Handle page, Handle control);
void ui_tab_draw(Toolkit& ui, Handle bar);

/// It keeps the corner that it was added with, even when the bar moves.
struct TabItem final : Record, Placed {
    std::string ui_tab_name;
    Surface ui_tab_surface;
};

class TabBar final : public PaddedControl, public Sized, public WithFont, public WithSelection {
public:
    TabBar(const Config& config, Vec2 corner, Sized size, double content_height);

    double ui_content_height;
    /// Whether the underline is growing, and how far it has.
    bool ui_wave = false;
    double ui_wave_size = 1;

    Handle add(Toolkit& ui, std::string name);
    void remove(Toolkit& ui, int position);
    const Surface& surface(Toolkit& ui, int position);

    std::optional<bool> entered(Toolkit& ui) const override;
    void on_destroy(Toolkit& ui) override;

private:
    void run(Toolkit& ui) override;
    Vec2 measure(Painter& paint) const;
    Vec2 page_size() const;
    double tab_width(const Rect& bar) const { return bar.width() / ui_items_.size(); }
    void select_on_input(Toolkit& ui, const Rect& bar);

    void draw_page(Toolkit& ui, const Rect& page_area) const;
    void draw_bar(Painter& paint, const Rect& bar) const;
    void draw_tabs(Painter& paint, const Rect& bar) const;

    /// They end with their entry here.
    std::vector<TabItem*> ui_items_;
};

}  // namespace toolkit
