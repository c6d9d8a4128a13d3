/*
 * Keeps one constant row for each property, with its name, starting value and role, and indexes
 * the rows directly by the number of the enumerator. Code that holds an enumerator reaches its row
 * in one step, while names from markup go through a hash map built from the same rows. Whether a
 * property can be set or copied is decided from its role alone. The rows must therefore stand in
 * the order of the enumerators, and this is checked while compiling.
 */
#include "layout/property.h"

#include <algorithm>

#include "base/text.h"

namespace layout {
namespace {

using enum Property;
using enum Role;

// A row that leaves out its last fields starts at 0 and is plain, as `x1` does. To give a role,
// the starting value has to be written too, hence the 0 of `margin_left`. A name is not always its
// enumerator with hyphens: `tween_from`, `tween_to` and `tween_proc` keep their underscores, so
// look a name up and do not derive it.
constexpr PropertyInfo properties[] = {
    {children, "children", -1, held},
    {x1, "x1"},
    {y1, "y1"},
    {x2, "x2"},
    {y2, "y2"},
    {margin_left, "margin-left", 0, placing},
    {margin_right, "margin-right", 0, placing},
    {margin_top, "margin-top", 0, placing},
    {margin_bottom, "margin-bottom", 0, placing},
    {x_offset, "x-offset", 0, placing},
    {y_offset, "y-offset", 0, placing},
    {content_w, "content-w"},
    {content_h, "content-h"},
    {width, "width", size_min, placing},
    {height, "height", size_min, placing},
    {name, "name"},
    {unused11, "UNUSED11"},
    {unused12, "UNUSED12"},
    {vertical_float, "vertical-float", 0, placing},
    {horizontal_float, "horizontal-float", 0, placing},
    {background_1, "background-1", 0xFFFFFF},
    {background_2, "background-2", 0xFFFFFF},
    {background_3, "background-3", 0xFFFFFF},
    {background_4, "background-4", 0xFFFFFF},
    {background_alpha, "background-alpha", -1},
    {border_size, "border-size", 0, placing},
    {border_color, "border-color"},
    {drop_shadow, "drop-shadow"},
    {drop_shadow_intensity, "drop-shadow-intensity", 0.03},
    {drop_shadow_color, "drop-shadow-color"},
    {drop_shadow_spread, "drop-shadow-spread", 9},
    {alpha, "alpha", 1},
    {overlapping, "overlapping", 0, placing},
    {color, "color"},
    {element_type, "element-type"},
    {tween_affects_position, "tween-affects-position"},
    {tween, "tween"},
    {tween_from, "tween_from", -1, held},
    {tween_to, "tween_to", -1, held},
    {tween_proc, "tween_proc"},
    {content_min_w, "content-min-w"},
    {content_min_h, "content-min-h"},
    {tween_speed, "tween-speed", 0.5},
    {on_hover, "on-hover", -1, held},
    {on_unhover, "on-unhover", -1, held},
    {on_open, "on-open", -1, held},
    {on_close, "on-close", -1, held},
    {on_special, "on-special", -1, held},
    {on_unspecial, "on-unspecial", -1, held},
    {on_extrawindow, "on-extrawindow", -1, held},
    {on_unextrawindow, "on-unextrawindow", -1, held},
    {on_error, "on-error", -1, held},
    {last_perform, "last-perform", -1},
    {tag_name, "tag-name"},
    {unused3, "UNUSED3"},
    {preferred_width, "preferred-width", 100, placing},
    {preferred_height, "preferred-height", 100, placing},
    {min_width, "min-width", 10, placing},
    {min_height, "min-height", 10, placing},
    {mouse_hover, "mouse-hover", 0, uncopied},
    {animation, "animation"},
    {text_wrapping, "text-wrapping"},
    {text, "text"},
    {font, "font", -1},
    {padding_left, "padding-left"},
    {padding_right, "padding-right"},
    {padding_top, "padding-top"},
    {padding_bottom, "padding-bottom"},
    {unused6, "UNUSED6"},
    {on_unerror, "on-unerror", -1, held},
    {arrow_size, "arrow-size", 10},
    {arrow_length, "arrow-length", 10},
    {center, "center", 0, placing},
    {disable_events, "disable-events"},
    {select1, "select1", 1, uncopied},
    {select2, "select2", 1, uncopied},
    {select_color, "select-color", 0xFF0000, uncopied},
    {allow_spaces, "allow-spaces", 0, uncopied},
    {password, "password", 0, uncopied},
    {length_limit, "length-limit", 64, uncopied},
    {rp_left, "rp-left", 0, uncopied},
    {rp_right, "rp-right", 0, uncopied},
    {rp_backspace, "rp-backspace", 0, uncopied},
    {rp_delete, "rp-delete", 0, uncopied},
    {rp_speed, "rp-speed", 20, uncopied},
    {rp_speed2, "rp-speed2", 3, uncopied},
    {rp_left_count, "rp-left-count", 0, uncopied},
    {rp_right_count, "rp-right-count", 0, uncopied},
    {rp_backspace_count, "rp-backspace-count", 0, uncopied},
    {rp_delete_count, "rp-delete-count", 0, uncopied},
    {tip_text, "tip-text", 0, uncopied},
    {tip_color, "tip-color", 0xC0C0C0, uncopied},
    {next_tab, "next-tab", -1, uncopied},
    {next_enter, "next-enter", -1, uncopied},
    {surface, "surface", -1, held},
    {scroll, "scroll"},
    {momentum, "momentum"},
    {drag_scroll, "drag-scroll"},
    {drag_canvas, "drag-canvas"},
    {drag_y, "drag-y"},
    {content_changed, "content-changed", 1},
    {scrollbar_height, "scrollbar-height", 1},
    {tween_type, "tween-type", 1},
    {render_min_width, "render-min-width"},
    {render_max_width, "render-max-width", 65536},
    {render_min_height, "render-min-height"},
    {render_max_height, "render-max-height", 65535},
    {child_cache, "child-cache", -1, held},
    {background_sprite, "background-sprite", -1},
    {background_sprite_fill, "background-sprite-fill"},
};

// A row out of place would hand its name, starting value and role to another property. Swapping
// `x1` and `y1`, for example, would put number 2 at index 1 and stop the compilation.
static_assert(std::ranges::all_of(properties, [](const PropertyInfo& info) {
    return &info == &properties[static_cast<std::size_t>(info.property)];
}));

}  // namespace

// The fixed extent checks the count, since only an array of exactly `property_count` rows converts
// to this span. It catches a missing last row, which the check of the order cannot notice. A new
// property needs an enumerator, a row at the same position and a higher count.
std::span<const PropertyInfo, property_count> all_properties() {
    return properties;
}

// The number is used as an index without a bounds check, so the argument must be one of the
// enumerators.
Role role_of(Property property) {
    return all_properties()[static_cast<std::size_t>(property)].role;
}

// This excludes one role, while `is_copied` lists the roles it accepts. A role added later would
// thus be settable at once, but not copied until it is listed there. Of the present ones,
// `password` can be set but not copied, and `children` neither.
bool is_settable(Property property) {
    return role_of(property) != held;
}

bool is_copied(Property property) {
    const Role role = role_of(property);
    return role == plain || role == placing;
}

std::optional<Property> find_property(std::string_view property_name) {
    // Built on the first call and then kept, so later lookups do not go through the table again.
    static const auto hashmap = [] {
        base::TextMap<Property> map;
        for (const PropertyInfo& info : properties) map.emplace(info.name, info.property);
        return map;
    }();
    const auto found = hashmap.find(property_name);
    return found == hashmap.end() ? std::nullopt : std::optional(found->second);
}

Property wle_hashname(std::string_view property_name) {
    // Since `children` is held, a caller that goes on to ask `is_settable` refuses an unknown name
    // by the same test.
    return find_property(property_name).value_or(children);
}

std::string no_such_property(std::string_view property_name) {
    // The view becomes a string first, because a literal and a `string_view` cannot be joined with
    // `+`.
    return "Trying to access element " + std::string(property_name);
}

}  // namespace layout
