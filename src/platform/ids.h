// Resources are known by numbers that are the same on every client: they travel on the wire and
// sit in saves. Any number may be made into an id; one that names nothing is harmless.
#pragma once

#include <cstdint>

#include "base/colour.h"
#include "base/geometry.h"
#include "base/numbers.h"

namespace platform {

using base::Colour;
using base::Rect;
using base::Size;
using base::Vec2;

enum class ObjectId : int { none = -1 };
enum class SpriteId : int { none = -1 };
enum class SoundId : int { none = -1 };
/// A room's number is its place in the room order.
enum class RoomId : int { none = -1, first = 0 };
/// `none`, like any number that names no font, draws with the default font.
enum class FontId : int { none = -1 };

/// A checked handle: never reused within a run, and larger for a later instance.
enum class InstanceId : std::uint64_t { none = 0 };

/// The id that a stored or received number stands for.
template <class Id>
Id to_id(double number) {
    return std::isfinite(number) ? static_cast<Id>(base::nearest(number)) : Id::none;
}

template <class Id>
constexpr int to_number(Id id) {
    return static_cast<int>(id);
}

}  // namespace platform
