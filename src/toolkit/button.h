// A push button. It lights up under the pointer and ripples when pressed; a flat one has a body
// only while the pointer is over it.
#pragma once

#include "toolkit/toolkit.h"

namespace toolkit {

/// An `automatic` width or height is that of the text.
Handle ui_button_create(Toolkit& ui, double x, double y, double width, double height,
                        std::string text);
bool ui_button_set_flat(Toolkit& ui, Handle button, bool flat);
/// A release that ends a press begun on it, or Enter. Ask in every frame, or it misses the press.
bool ui_button_clicked(Toolkit& ui, Handle button);
void ui_button_draw(Toolkit& ui, Handle button);

class Button final : public PaddedControl, public Sized, public WithText, public WithFont {
public:
    Button(const Config& config, Vec2 corner, Sized size, std::string text);

    /// From a press on it until the next release.
    bool ui_clicked = false;
    bool ui_flat = false;
    /// Of the flat body.
    double ui_alpha = 0;
    bool ui_wave = false;
    double ui_wave_size = 0;

    bool clicked(Toolkit& ui);
    std::optional<bool> entered(Toolkit& ui) const override;

private:
    void run(Toolkit& ui) override;
    Rect measure(Painter& paint) const;
    void step(const Contact& contact);
    void draw_body(Painter& paint, const Rect& box, const Contact& contact) const;
};

}  // namespace toolkit
