// The layout treats both directions alike. An axis names the properties that belong to one.
#pragma once

#include "base/member.h"
#include "layout/element.h"

namespace layout {

struct Axis {
    base::Member<Vec2, double> coordinate;
    Property start, end;
    Property margin_before, margin_after;
    Property padding_before, padding_after;
    Property offset, floats;
    Property rule, preferred, least;
    Property content, content_min;
    Property render_min, render_max;

    /// The margins are added, and taken away, one after the other.
    double with_margins(const Element& element, double size) const {
        return size + element[margin_before] + element[margin_after];
    }
    double without_margins(const Element& element, double size) const {
        return size - element[margin_before] - element[margin_after];
    }
    double padding(const Element& element) const {
        return element[padding_before] + element[padding_after];
    }
};

inline constexpr Axis horizontal{.coordinate = &Vec2::x,
                                 .start = Property::x1,
                                 .end = Property::x2,
                                 .margin_before = Property::margin_left,
                                 .margin_after = Property::margin_right,
                                 .padding_before = Property::padding_left,
                                 .padding_after = Property::padding_right,
                                 .offset = Property::x_offset,
                                 .floats = Property::horizontal_float,
                                 .rule = Property::width,
                                 .preferred = Property::preferred_width,
                                 .least = Property::min_width,
                                 .content = Property::content_w,
                                 .content_min = Property::content_min_w,
                                 .render_min = Property::render_min_width,
                                 .render_max = Property::render_max_width};

inline constexpr Axis vertical{.coordinate = &Vec2::y,
                               .start = Property::y1,
                               .end = Property::y2,
                               .margin_before = Property::margin_top,
                               .margin_after = Property::margin_bottom,
                               .padding_before = Property::padding_top,
                               .padding_after = Property::padding_bottom,
                               .offset = Property::y_offset,
                               .floats = Property::vertical_float,
                               .rule = Property::height,
                               .preferred = Property::preferred_height,
                               .least = Property::min_height,
                               .content = Property::content_h,
                               .content_min = Property::content_min_h,
                               .render_min = Property::render_min_height,
                               .render_max = Property::render_max_height};

}  // namespace layout
