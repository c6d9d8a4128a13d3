#include "client/properties.h"

#include <algorithm>

#include "base/member.h"
#include "client/instances.h"
#include "platform/runtime.h"

namespace client {
namespace {

using base::Value;
using platform::Button;
using platform::Instance;
using Own = const Instance&;

/// A longer move in one frame is a jump, not a speed.
constexpr double max_polyfill_speed = 100;

struct Property {
    std::string_view name;
    Value (*get)(const Instance&);
    void (*set)(Instance&, double) = nullptr;
};

template <base::Member<Instance, double> Field>
constexpr Property plain(std::string_view name) {
    return {name, [](Own it) -> Value { return it.*Field; },
            [](Instance& it, double value) { it.*Field = value; }};
}

template <base::Member<Instance, base::Vec2> Field, base::Member<base::Vec2, double> Axis>
constexpr Property axis(std::string_view name) {
    return {name, [](Own it) -> Value { return it.*Field.*Axis; },
            [](Instance& it, double value) { it.*Field.*Axis = value; }};
}

template <base::Member<Timeline, double> Field>
constexpr Property timeline(std::string_view name) {
    return {name,
            [](Own it) -> Value {
                const auto* shared = dynamic_cast<const SharedInstance*>(&it);
                return (shared ? shared->timeline : Timeline{}).*Field;
            },
            [](Instance& it, double value) {
                auto* shared = dynamic_cast<SharedInstance*>(&it);
                if (shared) shared->timeline.*Field = value;
            }};
}

const platform::Sprite* sprite_of(Own it) {
    return it.runtime().sprites.find(it.sprite_index);
}

base::Vec2 sprite_size(Own it) {
    return it.runtime().sprites.size(it.sprite_index) * it.image_scale;
}

base::Vec2 sprite_origin(Own it) {
    return sprite_of(it) ? sprite_of(it)->origin : base::Vec2{};
}

const platform::View& view_of(Own it) {
    return it.runtime().display.view();
}

const platform::Input& input_of(Own it) {
    return it.runtime().input;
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
    timeline<&Timeline::index>("timeline_index"),
    timeline<&Timeline::position>("timeline_position"),
    timeline<&Timeline::speed>("timeline_speed"),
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
    {"sprite_origin_x", [](Own it) -> Value { return sprite_origin(it).x; }},
    {"sprite_origin_y", [](Own it) -> Value { return sprite_origin(it).y; }},
    {"box_left", [](Own it) -> Value { return it.box().left; }},
    {"box_top", [](Own it) -> Value { return it.box().top; }},
    {"box_right", [](Own it) -> Value { return it.box().right; }},
    {"box_bottom", [](Own it) -> Value { return it.box().bottom; }},
    {"room", [](Own it) -> Value { return to_number(it.runtime().rooms.current()); }},
    {"first_room", [](Own) -> Value { return to_number(platform::RoomId::first); }},
    {"last_room", [](Own it) -> Value { return it.runtime().rooms.count() - 1; }},
    {"room_name", [](Own it) -> Value { return it.runtime().rooms.room().name; }},
    {"room_width", [](Own it) -> Value { return it.runtime().rooms.size().x; }},
    {"room_height", [](Own it) -> Value { return it.runtime().rooms.size().y; }},
    {"room_colour", [](Own it) -> Value { return it.runtime().rooms.room().background.number(); }},
    {"room_backdrop",
     [](Own it) -> Value { return to_number(it.runtime().rooms.room().backdrop); }},
    {"views_enabled", [](Own it) -> Value { return it.runtime().display.views.enabled; }},
    {"current_view", [](Own it) -> Value { return it.runtime().display.current_view(); }},
    {"view_visible", [](Own it) -> Value { return view_of(it).visible; }},
    {"view_left", [](Own it) -> Value { return view_of(it).area.left; }},
    {"view_top", [](Own it) -> Value { return view_of(it).area.top; }},
    {"view_width", [](Own it) -> Value { return view_of(it).area.width(); }},
    {"view_height", [](Own it) -> Value { return view_of(it).area.height(); }},
    {"port_left", [](Own it) -> Value { return view_of(it).port.left; }},
    {"port_top", [](Own it) -> Value { return view_of(it).port.top; }},
    {"port_width", [](Own it) -> Value { return view_of(it).port.width(); }},
    {"port_height", [](Own it) -> Value { return view_of(it).port.height(); }},
    {"view_follow", [](Own it) -> Value { return to_number(view_of(it).follow); }},
    {"cursor_sprite",
     [](Own it) -> Value { return to_number(it.runtime().display.cursor_sprite); }},
    {"pointer_x", [](Own it) -> Value { return input_of(it).room_pointer().x; }},
    {"pointer_y", [](Own it) -> Value { return input_of(it).room_pointer().y; }},
    {"left_button", [](Own it) -> Value { return input_of(it).held(Button::left); }},
    {"right_button", [](Own it) -> Value { return input_of(it).held(Button::right); }},
    {"middle_button", [](Own it) -> Value { return input_of(it).held(Button::middle); }},
    {"last_key", [](Own it) -> Value { return platform::to_number(input_of(it).last_key); }},
    {"recent_key", [](Own it) -> Value { return platform::to_number(input_of(it).recent_key()); }},
    {"recent_character", [](Own it) -> Value { return input_of(it).recent_character(); }},
    {"typed_text", [](Own it) -> Value { return input_of(it).typed_text; }},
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
