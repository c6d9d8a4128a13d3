#pragma once

#include <optional>

#include "platform/ids.h"
#include "world/character/sheet.h"

namespace world {

/// The weapon of the sheet's class at that class's weapon level, or the empty hand for a player
/// without a class whose weapon index is 0. Nothing where neither gives one: the hand keeps what it
/// held.
std::optional<platform::SpriteId> class_weapon(const CharacterSheet& sheet);

}  // namespace world
