// An element is 110 numbered properties. Markup reaches them by name, through the one table that
// also gives each its default; code reaches them by enumerator.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace layout {

// clang-format off
enum class Property : std::uint8_t {
    children,
    x1, y1, x2, y2,
    margin_left, margin_right, margin_top, margin_bottom, x_offset, y_offset,
    content_w, content_h, width, height,
    name, unused11, unused12, vertical_float, horizontal_float,
    background_1, background_2, background_3, background_4, background_alpha, border_size,
    border_color, drop_shadow, drop_shadow_intensity, drop_shadow_color, drop_shadow_spread,
    alpha, overlapping, color, element_type,
    tween_affects_position, tween, tween_from, tween_to, tween_proc,
    content_min_w, content_min_h, tween_speed,
    on_hover, on_unhover, on_open, on_close, on_special, on_unspecial, on_extrawindow,
    on_unextrawindow, on_error,
    last_perform, tag_name, unused3,
    preferred_width, preferred_height, min_width, min_height,
    mouse_hover, animation, text_wrapping, text, font,
    padding_left, padding_right, padding_top, padding_bottom, unused6, on_unerror,
    arrow_size, arrow_length, center, disable_events,
    select1, select2, select_color, allow_spaces, password, length_limit,
    rp_left, rp_right, rp_backspace, rp_delete, rp_speed, rp_speed2, rp_left_count, rp_right_count,
    rp_backspace_count, rp_delete_count,
    tip_text, tip_color, next_tab, next_enter,
    surface, scroll, momentum, drag_scroll, drag_canvas, drag_y,
    content_changed, scrollbar_height, tween_type,
    render_min_width, render_max_width, render_min_height, render_max_height,
    child_cache, background_sprite, background_sprite_fill,
};
// clang-format on

inline constexpr std::size_t property_count = 110;

/// The values of `width` and `height` that are rules and not pixels.
inline constexpr int size_min = -10;
inline constexpr int size_max = -11;
inline constexpr int size_preferred = -12;

/// What the rule `size_max` allows.
inline constexpr double unbounded = 65535;

/// The values of `tween_type`.
enum class Easing { linear, sine, ease, shake };

/// The values of `background_sprite_fill`.
enum class SpriteFill { stretch, crop_centre, crop, scale };

enum class Role {
    plain,
    /// A state that sets it moves or resizes the element.
    placing,
    /// Belongs to the user's dealings with the element, so no copy or tween touches it.
    uncopied,
    /// No value but the engine's hold on what the element owns or stands in: its children, state
    /// styles, snapshots, surface and subtree cache.
    held,
};

struct PropertyInfo {
    Property property;
    std::string_view name;
    double initial = 0;
    Role role = Role::plain;
};

/// In the order of their numbers.
std::span<const PropertyInfo, property_count> all_properties();
Role role_of(Property property);
/// Whether a style, a `property` parameter or `wle_set` can store a value in it: all but what the
/// engine holds.
bool is_settable(Property property);
/// Whether `wle_copy` takes it over as a value. Of what the engine holds, a copy takes only the
/// state styles, which the two elements then share.
bool is_copied(Property property);

std::optional<Property> find_property(std::string_view property_name);
/// As `find_property`, but an unknown name gives number 0, which is also `children`.
Property wle_hashname(std::string_view property_name);
/// The text of the error box for a name that cannot be used.
std::string no_such_property(std::string_view property_name);

}  // namespace layout
