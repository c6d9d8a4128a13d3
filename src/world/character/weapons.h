#pragma once

#include <optional>

#include "platform/ids.h"
#include "world/character/sheet.h"

namespace world {

/// The weapon of the sheet's class at that class's weapon level. Nothing without a class, or for a
/// level that has no weapon.
std::optional<platform::SpriteId> class_weapon(const CharacterSheet& sheet);

}  // namespace world
