/*
 * Links rooms through one constant table, which serves both the lookup and the registration of the
 * object types. A lookup needs the object touched and the room it is in, since one object can lead
 * to different places. Registration runs from the special to the general: the portal and the pads
 * get their pictures first, and the table then supplies whatever is still undefined.
 */
#include "world/player/ways.h"

#include "world/definitions.h"
#include "world/depths.h"

namespace world {
namespace {

using namespace room;

// Object and starting room together form the key. passage_mid_lower leads from rm_mid_town to 528,
// 40 in the lower town, and from rm_lower_town back to 512, 720. A second row with the same pair
// would never be found, as the search stops at the first.
constexpr Way ways[] = {
    {Object::class_portal, rm_game, rm_class_sel},

    {Object::class_pad_wizard, rm_class_sel, rm_main_town, {}, CharacterClass::wizard},
    {Object::class_pad_paladin, rm_class_sel, rm_main_town, {}, CharacterClass::paladin},
    {Object::class_pad_archer, rm_class_sel, rm_main_town, {}, CharacterClass::archer},
    {Object::class_pad_barbarian, rm_class_sel, rm_main_town, {}, CharacterClass::barbarian},

    {Object::passage_mid_lower, rm_mid_town, rm_lower_town, Vec2{528, 40}},
    {Object::passage_mid_lower, rm_lower_town, rm_mid_town, Vec2{512, 720}},
    {Object::passage_main_mid, rm_main_town, rm_mid_town, Vec2{32, 384}},
    {Object::passage_main_mid, rm_mid_town, rm_main_town, Vec2{928, 352}},
    {Object::passage_mid_field1, rm_mid_town, rm_field_1, Vec2{64, 320}},
    {Object::passage_mid_field1, rm_field_1, rm_mid_town, Vec2{960, 368}},
    {Object::passage_mid_upper, rm_mid_town, rm_upper_town, Vec2{512, 672}},
    {Object::passage_mid_upper, rm_upper_town, rm_mid_town, Vec2{496, 64}},
    {Object::passage_lower_pvp, rm_lower_town, rm_pvp_room, Vec2{1280, 350}},
    {Object::passage_lower_pvp, rm_pvp_room, rm_mid_town},
    {Object::passage_field1_field2, rm_field_1, rm_field_2, Vec2{64, 320}},
    {Object::passage_field1_field2, rm_field_2, rm_field_1, Vec2{960, 368}},
    {Object::passage_field1_field3, rm_field_1, rm_field_3, Vec2{512, 64}},
    {Object::passage_field1_field3, rm_field_3, rm_field_1, Vec2{512, 640}},
};

constexpr std::pair<ObjectId, SpriteId> pads[] = {
    {Object::class_pad_wizard, sprite::spr_class_pad_wizard},
    {Object::class_pad_paladin, sprite::spr_class_pad_paladin},
    {Object::class_pad_archer, sprite::spr_class_pad_archer},
    {Object::class_pad_barbarian, sprite::spr_class_pad_barbarian},
};

class Portal final : public Actor {
public:
    using Actor::Actor;

    void on_create() override {
        // At y 300 the depth is -300, so portals sort by how far down the room they stand.
        depth = -position.y;
        image_speed = 0.25;
    }
};

}  // namespace

std::span<const Way> all_ways() {
    return ways;
}

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// has nothing to free.
const Way* find_way(ObjectId object, RoomId from) {
    for (const Way& way : ways) {
        if (way.object == object && way.from == from) return &way;
    }
    return nullptr;
}

void define_ways(World& world) {
    world.define({.id = Object::way});
    world.define<Portal>(
        {.id = Object::class_portal, .parent = Object::way, .sprite = sprite::spr_class_portal});
    for (const auto& [pad, picture] : pads) {
        world.define({.id = pad, .parent = Object::way, .sprite = picture, .depth = depths::floor});
    }
    // What is left are the passages, which the rooms draw as rectangles.
    for (const Way& way : ways) {
        // Skips the portal and the pads, which would otherwise be defined again as invisible, and
        // the second row of a passage that is listed once for each direction.
        if (world.runtime.stage.type(way.object)) continue;
        world.define({.id = way.object, .parent = Object::way, .visible = false});
    }
}

}  // namespace world
