// A drop-down list, filled and read through toolkit/items.h. The list opens over the field, so the
// first release on it, that of the opening click, only arms it; the next one chooses a row or,
// off the list, closes it.
#pragma once

#include "toolkit/popup.h"
#include "toolkit/toolkit.h"

namespace toolkit {

Handle ui_select_create(Toolkit& ui, double x, double y, double width, double height,
                        std::string label);
void ui_select_draw(Toolkit& ui, Handle control);

class Select final : public Popup,
                     public Sized,
                     public WithLabel,
                     public WithFont,
                     public WithLabelFont,
                     public WithSelection {
public:
    Select(const Config& config, Vec2 corner, Sized size, std::string label);

    std::vector<std::string> ui_items;
    /// Whether the open list is armed.
    bool ui_clicked = false;
    /// How far the list has unfolded, from 0 to 1.
    double ui_top = 0;

    /// Gives the position of the first item with this text.
    int add(std::string text);
    void remove(Toolkit& ui, int position);
    std::string_view chosen_or(std::string_view fallback) const;
    std::optional<bool> entered(Toolkit& ui) const override;

private:
    void run(Toolkit& ui) override;
    Vec2 measure(Painter& paint) const;
    /// At its full height.
    Rect list_box(Vec2 size) const;
    Contact open_on_input(Toolkit& ui, Vec2 size);
    void run_list(Toolkit& ui, Vec2 size);
    void release_on(Toolkit& ui, std::optional<int> row);
    void close_list(Toolkit& ui);

    void draw_field(Painter& paint, Vec2 size, const Contact& contact) const;
    void draw_list(Painter& paint, Vec2 size, std::optional<int> lit_row) const;
};

}  // namespace toolkit
