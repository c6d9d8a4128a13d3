// A menu icon and the panel that it slides in from the left edge. The panel is a surface that the
// game fills; while it is open only its members take input, and a press outside it closes it. The
// icon must lie within the panel's area, or the press that opens it closes it as well.
#pragma once

#include "toolkit/popup.h"
#include "toolkit/toolkit.h"

namespace toolkit {

/// The panel is as high as the overlay, or the room, is now.
Handle ui_sidenav_create(Toolkit& ui, double x, double y, double icon_size, double content_width);
/// Makes the control a member.
bool ui_sidenav_apply(Toolkit& ui, Handle drawer, Handle control);
/// Made anew if the device has lost it.
const Surface& ui_sidenav_get_surface(Toolkit& ui, Handle drawer);
void ui_sidenav_draw(Toolkit& ui, Handle drawer);

class Sidenav final : public Popup, public Square {
public:
    Sidenav(const Config& config, Vec2 corner, double icon_size, Vec2 panel_size);

    double ui_content_width;
    double ui_content_height;
    /// How far the panel has slid in, from 0 to 1.
    double ui_left = 0;
    std::vector<Handle> ui_controls;
    Surface ui_surface;

    const Surface& surface(Toolkit& ui);
    std::optional<bool> entered(Toolkit& ui) const override;

private:
    void run(Toolkit& ui) override;
    Vec2 icon_size() const { return Vec2{1, 1} * size_or(ui_size, 24); }
    Vec2 panel_size() const { return {ui_content_width, ui_content_height}; }
    void follow_pointer(Toolkit& ui);

    void draw_icon(Painter& paint) const;
    void draw_panel(Toolkit& ui) const;
};

}  // namespace toolkit
