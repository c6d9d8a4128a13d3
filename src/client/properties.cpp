#include "client/properties.h"

#include <algorithm>

#include "platform/runtime.h"

namespace client {
namespace {

using base::Value;
using platform::Instance;
using Own = const Instance&;

/// A longer move in one frame is a jump, not a speed.
constexpr double max_polyfill_speed = 100;

struct Property {
    std::string_view name;
    Value (*get)(const Instance&);
    void (*set)(Instance&, double) = nullptr;
};

template <double Instance::*Field>
constexpr Property plain(std::string_view name) {
    return {name, [](Own it) -> Value { return it.*Field; },
            [](Instance& it, double value) { it.*Field = value; }};
}

template <base::Vec2 Instance::*Field, double base::Vec2::*Axis>
constexpr Property axis(std::string_view name) {
    return {name, [](Own it) -> Value { return it.*Field.*Axis; },
            [](Instance& it, double value) { it.*Field.*Axis = value; }};
}

const platform::Sprite* sprite_of(Own it) {
    return it.runtime().sprites.find(it.sprite_index);
}

base::Vec2 sprite_size(Own it) {
    return it.runtime().sprites.size(it.sprite_index) * it.image_scale;
}

const base::Rect& view_of(Own it) {
    return it.runtime().display.view().area;
}

constexpr Property properties[] = {
    axis<&Instance::position, &base::Vec2::x>("x"),
    axis<&Instance::position, &base::Vec2::y>("y"),
    axis<&Instance::image_scale, &base::Vec2::x>("image_xscale"),
    axis<&Instance::image_scale, &base::Vec2::y>("image_yscale"),
    plain<&Instance::depth>("depth"),
    plain<&Instance::image_index>("image_index"),
    plain<&Instance::image_speed>("image_speed"),
    plain<&Instance::image_angle>("image_angle"),
    plain<&Instance::image_alpha>("image_alpha"),
    {"visible", [](Own it) -> Value { return it.visible; },
     [](Instance& it, double value) { it.visible = base::is_true(value); }},
    {"sprite_index", [](Own it) -> Value { return to_number(it.sprite_index); },
     [](Instance& it, double value) {
         it.sprite_index = platform::to_id<platform::SpriteId>(value);
     }},
    {"image_blend", [](Own it) -> Value { return it.image_blend.number(); },
     [](Instance& it, double value) { it.image_blend = base::Colour::from_number(value); }},

    {"sprite_frames", [](Own it) -> Value { return sprite_of(it) ? sprite_of(it)->frames : 0; }},
    {"sprite_width", [](Own it) -> Value { return sprite_size(it).x; }},
    {"sprite_height", [](Own it) -> Value { return sprite_size(it).y; }},
    {"box_left", [](Own it) -> Value { return it.box().left; }},
    {"box_top", [](Own it) -> Value { return it.box().top; }},
    {"box_right", [](Own it) -> Value { return it.box().right; }},
    {"box_bottom", [](Own it) -> Value { return it.box().bottom; }},
    {"room", [](Own it) -> Value { return to_number(it.runtime().rooms.current()); }},
    {"room_count", [](Own it) -> Value { return it.runtime().rooms.count(); }},
    {"room_name", [](Own it) -> Value { return it.runtime().rooms.room().name; }},
    {"room_width", [](Own it) -> Value { return it.runtime().rooms.size().x; }},
    {"room_height", [](Own it) -> Value { return it.runtime().rooms.size().y; }},
    {"room_colour", [](Own it) -> Value { return it.runtime().rooms.room().background.number(); }},
    {"room_backdrop",
     [](Own it) -> Value { return to_number(it.runtime().rooms.room().backdrop); }},
    {"views_enabled", [](Own it) -> Value { return it.runtime().display.views.enabled; }},
    {"view_left", [](Own it) -> Value { return view_of(it).left; }},
    {"view_top", [](Own it) -> Value { return view_of(it).top; }},
    {"view_width", [](Own it) -> Value { return view_of(it).width(); }},
    {"view_height", [](Own it) -> Value { return view_of(it).height(); }},
    {"view_follow", [](Own it) -> Value { return to_number(it.runtime().display.view().follow); }},
    {"cursor_sprite",
     [](Own it) -> Value { return to_number(it.runtime().display.cursor_sprite); }},
    {"pointer_x", [](Own it) -> Value { return it.runtime().input.room_pointer().x; }},
    {"pointer_y", [](Own it) -> Value { return it.runtime().input.room_pointer().y; }},
    {"last_key", [](Own it) -> Value { return platform::to_number(it.runtime().input.last_key); }},
    {"typed_text", [](Own it) -> Value { return it.runtime().input.typed_text; }},
};

const Property* find_property(std::string_view name) {
    const auto* found = std::ranges::find(properties, name, &Property::name);
    return found == std::end(properties) ? nullptr : found;
}

}  // namespace

std::optional<Value> Xandor_variable_local_get(const Instance& instance, std::string_view name) {
    const Property* property = find_property(name);
    if (!property) return std::nullopt;
    return property->get(instance);
}

void Xandor_variable_local_set(Instance& instance, std::string_view name, base::ValueView value) {
    const Property* property = find_property(name);
    if (property && property->set && value.is_real() && std::isfinite(value.real())) {
        property->set(instance, value.real());
    }
}

wire::Motion motion_of(const Instance& instance) {
    return {instance.position.x, instance.position.y, instance.speed(), instance.direction()};
}

void set_motion(Instance& instance, const wire::Motion& motion) {
    instance.position = {motion.x, motion.y};
    instance.set_direction(motion.direction);
    instance.set_speed(motion.speed);
}

wire::Motion observe_motion(const Instance& instance, base::Vec2& last_position, bool polyfill) {
    wire::Motion motion = motion_of(instance);
    const base::Vec2 move = instance.position - last_position;
    last_position = instance.position;
    const double length = base::length(move);
    if (polyfill && motion.speed == 0 && length > 0 && length < max_polyfill_speed) {
        motion.speed = length;
        motion.direction = base::direction_of(move);
    }
    return motion;
}

}  // namespace client
