// An instance's built-in properties by name, which is how they travel.
#pragma once

#include <optional>

#include "base/value.h"
#include "platform/instance.h"
#include "wire/motion.h"

namespace client {

/// Besides those that can be set, those of the sprite, the room, the view and the input.
std::optional<base::Value> Xandor_variable_local_get(const platform::Instance& instance,
                                                     std::string_view name);
/// Position, depth, visibility, sprite, image and timeline properties. Any other name is ignored,
/// and so is anything but a finite number.
void Xandor_variable_local_set(platform::Instance& instance, std::string_view name,
                               base::ValueView value);

wire::Motion motion_of(const platform::Instance& instance);
void set_motion(platform::Instance& instance, const wire::Motion& motion);
/// With the polyfill, a short move from `last_position` without a speed counts as the speed and
/// direction. Moves `last_position` on.
wire::Motion observe_motion(const platform::Instance& instance, base::Vec2& last_position,
                            bool polyfill);

}  // namespace client
