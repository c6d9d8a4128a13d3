// The numbers of the game's objects, those of the inventory and the catalogue among them. Whoever
// knows an object's number can create it, count it or touch it without seeing its class.
#pragma once

#include <string_view>

#include "platform/ids.h"

namespace world {

struct Object {
#define OBJECT(name, number) static constexpr platform::ObjectId name{number};
#include "world/objects.inc"
#undef OBJECT
};

/// Empty for a number that is not listed.
std::string_view object_name(platform::ObjectId object);

}  // namespace world
