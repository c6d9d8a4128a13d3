// The character in the service's per-player storage. All of it is written in every frame, and the
// client sends what has changed. A stored value that is not a finite number counts as missing.
#pragma once

#include "base/value.h"
#include "platform/ids.h"
#include "world/character/sheet.h"

namespace client {
class Storage;
}

namespace world {

struct Place {
    platform::RoomId room = platform::RoomId::none;
    base::Vec2 position;
};

/// The heart of a save as it is stored, without defaults: a missing key gives the empty text.
struct StoredCharacter {
    base::Value character, hp, maxhp, mana, maxmana, expr, maxexpr, lvl, x, y, room;
};

StoredCharacter load_game_database(const client::Storage& storage);

CharacterSheet load_sheet(const client::Storage& storage);
/// `start` stands in for what is missing, and for a room that is no world room.
Place load_place(const client::Storage& storage, Place start);

void save_game_database(client::Storage& storage, const CharacterSheet& sheet, Place place);

/// The game-wide version number. Both need the connection.
double load_version(const client::Storage& storage, double fallback);
void save_version(client::Storage& storage, double version);

}  // namespace world
