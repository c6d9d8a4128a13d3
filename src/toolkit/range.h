// A slider over the whole numbers from 0 to its scale, held within two limits. What is set is
// stored as it is, and only shown within the limits; a drag alone rewrites the value.
#pragma once

#include "toolkit/toolkit.h"

namespace toolkit {

Handle ui_range_create(Toolkit& ui, double x, double y, double width, double height);
double ui_range_get_value(const Toolkit& ui, Handle control);
bool ui_range_set_value(Toolkit& ui, Handle control, double value);
/// The value at the right end of the track. The upper limit stays as it is.
bool ui_range_set_max(Toolkit& ui, Handle control, double scale);
/// Where they cross, the lower one holds.
bool ui_range_set_limit(Toolkit& ui, Handle control, double lower, double upper);
void ui_range_draw(Toolkit& ui, Handle control);

class Range final : public PaddedControl,
                    public Sized,
                    public WithInnerColour,
                    public WithLabelFont {
public:
    Range(const Config& config, Vec2 corner, Sized size);

    /// Whether a drag is under way.
    bool ui_clicked = false;
    double ui_minval = 0;
    double ui_maxval = 100;
    double ui_value = 0;
    double ui_rangesize = 100;
    /// How far the value's bubble has grown, from 0 to 1.
    double ui_top = 0;

    std::optional<bool> entered(Toolkit&) const override { return std::nullopt; }

private:
    void run(Toolkit& ui) override;
    Contact drag(Toolkit& ui);

    Vec2 size() const { return size_or({field_width, 16}); }
    double within_limits(double value) const;
    /// How far along the scale it is, from 0 to 1.
    double fraction(double value) const;
    Vec2 on_track(double part) const;
    Vec2 thumb() const;

    void draw_track(Painter& paint, const Contact& contact) const;
    void draw_bubble(Painter& paint) const;
};

}  // namespace toolkit
