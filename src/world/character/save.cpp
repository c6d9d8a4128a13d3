/*
 * Moves a character between its sheet and the player's storage, where each number lies under a
 * section and a name. Loading first reads the raw values, then `load_sheet` and `load_place`
 * replace what they cannot use with defaults. Saving writes the same keys back, partly through
 * tables that pair a key with a sheet field. The version is kept apart, through the storage's
 * calls for the game instead of the player.
 */
#include "world/character/save.h"

#include <span>
#include <string_view>

#include "client/storage.h"
#include "world/resources.h"

namespace world {
namespace {

using Sheet = CharacterSheet;

struct StorageKey {
    std::string_view section;
    std::string_view name;
};

struct SavedField {
    StorageKey key;
    SheetNumber field;
};

// These names are the format of existing saves; after a change, loading no longer finds what was
// stored under the old name.
constexpr StorageKey class_key{"Character", "char"};
constexpr StorageKey hp_key{"Health", "hp"};
constexpr StorageKey maxhp_key{"Health", "maxhp"};
constexpr StorageKey mana_key{"Mana", "mana"};
constexpr StorageKey maxmana_key{"Mana", "maxmana"};
constexpr StorageKey expr_key{"EXP", "expr"};
constexpr StorageKey maxexpr_key{"EXP", "maxexpr"};
constexpr StorageKey lvl_key{"Level", "lvl"};
constexpr StorageKey x_key{"Position", "X"};
constexpr StorageKey y_key{"Position", "Y"};
constexpr StorageKey room_key{"Room", "rm"};
constexpr StorageKey version_key{"Updates", "version"};

// Used for saving only. Loading takes these through `StoredCharacter`, because some of their
// fallbacks depend on each other, so a new vital must be added in both places.
constexpr SavedField vitals[] = {
    {hp_key, &Sheet::hp},           {maxhp_key, &Sheet::maxhp}, {mana_key, &Sheet::mana},
    {maxmana_key, &Sheet::maxmana}, {expr_key, &Sheet::expr},   {maxexpr_key, &Sheet::maxexpr},
    {lvl_key, &Sheet::lvl},
};

// Both loading and saving walk this table, so one row is enough to keep another field.
constexpr SavedField stats_and_belongings[] = {
    {{"Stats", "Power"}, &Sheet::pow},
    {{"Stats", "Vitality"}, &Sheet::vit},
    {{"Stats", "Intelligence"}, &Sheet::intelligence},
    {{"Stats", "Speed"}, &Sheet::bspeed},
    {{"Stats", "Critical"}, &Sheet::crit},
    {{"Stats", "Points"}, &Sheet::up_points},
    {{"Stats", "Pow_Points"}, &Sheet::pow_points},
    {{"Stats", "Vit_Points"}, &Sheet::vit_points},
    {{"Stats", "Int_Points"}, &Sheet::int_points},
    {{"Stats", "Speed_Points"}, &Sheet::speed_points},
    {{"Stats", "Crit_Points"}, &Sheet::crit_points},
    {{"Weapon", "weapon_equip"}, &Sheet::weapon_equip},
    {{"Armor", "armor_equip"}, &Sheet::equipment_armor},
    {{"Acce", "acce_equip"}, &Sheet::equipment_acce},
    {{"Shoes", "shoes_equip"}, &Sheet::equipment_shoes},
    {{"Health_Potion", "health_pots"}, &Sheet::health_pots},
    {{"Mana_Potion", "mana_pots"}, &Sheet::mana_pots},
};

base::Value read(const client::Storage& storage, StorageKey key) {
    return storage.orx_ini_player_read(key.section, key.name);
}

void write(client::Storage& storage, StorageKey key, double value) {
    storage.orx_ini_player_write(key.section, key.name, value);
}

void write(client::Storage& storage, const Sheet& sheet, std::span<const SavedField> fields) {
    for (const auto& [key, field] : fields) write(storage, key, sheet.*field);
}

double number_or(base::ValueView stored, double fallback) {
    // A value of another type, such as a text, gives the fallback.
    return stored.is_real() ? base::finite_or(stored.real(), fallback) : fallback;
}

// Compares with the known classes instead of casting, so 1.5 or NaN gives `none`. A new class must
// join this list, or it loads as `none`.
CharacterClass to_class(double number) {
    for (const auto known : {CharacterClass::wizard, CharacterClass::paladin,
                             CharacterClass::archer, CharacterClass::barbarian}) {
        if (number == static_cast<int>(known)) return known;
    }
    return CharacterClass::none;
}

bool is_world_room(platform::RoomId id) {
    // Relies on the order of the room ids: whatever lies between these two counts as part of the
    // world.
    return id >= room::rm_game && id <= room::rm_pvp_room;
}

}  // namespace

StoredCharacter load_game_database(const client::Storage& storage) {
    const auto at = [&](StorageKey key) { return read(storage, key); };
    // Filled by position, so the order must follow the members of `StoredCharacter`.
    return {at(class_key),   at(hp_key),   at(maxhp_key),   at(mana_key),
            at(maxmana_key), at(expr_key), at(maxexpr_key), at(lvl_key),
            at(x_key),       at(y_key),    at(room_key)};
}

CharacterSheet load_sheet(const client::Storage& storage) {
    const StoredCharacter stored = load_game_database(storage);
    Sheet sheet;
    sheet.character = to_class(stored.character.real());
    sheet.hp = number_or(stored.hp, sheet.hp);
    // Falls back on the hp just loaded, so hp must come first: with 80 stored and no usable
    // maximum, both become 80. Mana works the same way.
    sheet.maxhp = number_or(stored.maxhp, sheet.hp);
    sheet.mana = number_or(stored.mana, sheet.mana);
    sheet.maxmana = number_or(stored.maxmana, sheet.mana);
    sheet.expr = number_or(stored.expr, sheet.expr);
    sheet.maxexpr = number_or(stored.maxexpr, sheet.maxexpr);
    sheet.lvl = number_or(stored.lvl, sheet.lvl);
    for (const auto& [key, field] : stats_and_belongings) {
        sheet.*field = number_or(read(storage, key), sheet.*field);
    }
    // A character saved with no health left returns with its full health: 0 of 250 becomes 250.
    if (sheet.hp <= 0) sheet.hp = sheet.maxhp;
    return sheet;
}

Place load_place(const client::Storage& storage, Place start) {
    const StoredCharacter stored = load_game_database(storage);
    const auto room = platform::to_id<platform::RoomId>(stored.room.real());
    // An id outside the world's rooms is replaced by the start room, so a damaged save cannot lead
    // to a menu or another room beyond that range.
    return {is_world_room(room) ? room : start.room,
            {number_or(stored.x, start.position.x), number_or(stored.y, start.position.y)}};
}

void save_game_database(client::Storage& storage, const CharacterSheet& sheet, Place place) {
    // Stored as the enumerator's number, which `to_class` matches on loading, so those numbers
    // must not change.
    write(storage, class_key, static_cast<int>(sheet.character));
    write(storage, sheet, vitals);
    write(storage, x_key, place.position.x);
    write(storage, y_key, place.position.y);
    write(storage, room_key, platform::to_number(place.room));
    write(storage, sheet, stats_and_belongings);
}

double load_version(const client::Storage& storage, double fallback) {
    const auto [section, name] = version_key;
    // Asked first, so that an entry never written gives the caller's fallback, whatever a read of
    // it would return.
    if (!storage.orx_ini_game_exists(section, name)) return fallback;
    return number_or(storage.orx_ini_game_read(section, name), fallback);
}

// Callers must mind the connection first, as `save_progress` does.
void save_version(client::Storage& storage, double version) {
    storage.orx_ini_game_write(version_key.section, version_key.name, version);
}

}  // namespace world
