// Checks the maps of assets/rooms against the rules of the game, for whoever changes one.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "rooms/floor_plan.h"
#include "support/rig.h"
#include "world/player/ways.h"

namespace rooms {
namespace {

using platform::Placement;
using platform::Room;
using platform::RoomId;
using namespace world::room;

// The id doubles as the index into the list of rooms; at() throws if there is no such room.
const Room& room_of(RoomId id) {
    return support::game_assets().rooms.at(static_cast<std::size_t>(id));
}

Vec2 centre_of(RoomId id) {
    return room_of(id).size.vec() / 2;
}

/// Relative to its origin.
Rect sprite_box(const std::string& name) {
    // Some slots of the sprite list may be empty, hence the test of `sprite` before its name is
    // read.
    for (const auto& sprite : support::game_assets().sprites) {
        if (sprite && sprite->name == name) return sprite->box.moved(-sprite->origin);
    }
    throw std::out_of_range("no sprite " + name);
}

// A mask given in the map wins over the sprite. Otherwise the sprite is named after the object,
// "sign" giving "spr_sign", except that all the objects beginning with "buy_" share "spr_buy". An
// object with neither mask nor sprite makes sprite_box() throw, which fails the test.
Rect box_of(const Placement& placed) {
    const std::string& name = placed.object;
    if (placed.mask) return placed.mask->moved(placed.position);
    return sprite_box(name.starts_with("buy_") ? "spr_buy" : "spr_" + name).moved(placed.position);
}

// A placement that fits several prefixes is still found once, and the order is that of the map.
std::vector<Placement> placed_in(RoomId id, std::initializer_list<std::string_view> prefixes) {
    std::vector<Placement> found;
    for (const Placement& placed : room_of(id).placements) {
        const auto begins = [&](auto prefix) { return placed.object.starts_with(prefix); };
        if (std::ranges::any_of(prefixes, begins)) found.push_back(placed);
    }
    return found;
}

std::vector<Rect> boxes_in(RoomId id, std::initializer_list<std::string_view> prefixes) {
    std::vector<Rect> boxes;
    std::ranges::transform(placed_in(id, prefixes), std::back_inserter(boxes), box_of);
    return boxes;
}

// "low_wall" has to be named as well, since the match is on how a name begins.
std::vector<Rect> walls_in(RoomId id) {
    return boxes_in(id, {"wall", "low_wall"});
}

/// A walk to anywhere else must not cross a way out.
std::vector<Rect> walls_and_ways_in(RoomId id) {
    return boxes_in(id, {"wall", "low_wall", "passage_", "class_"});
}

// The body is the box of the egg's sprite. If the centre were blocked nothing would be reached,
// and a test that expects something not to be reached would pass for no good reason; the centre is
// therefore among the arrivals that must be free.
FloorPlan walk_from_centre(RoomId id, const std::vector<Rect>& obstacles) {
    return {room_of(id).size, sprite_box("spr_egg"), obstacles, centre_of(id)};
}

// Obstacles cannot be entered, so arriving at one means coming near it. The plan moves in steps of
// 4, which can leave a gap of just under 4 before a box; a smaller `reach` could fail on rounding
// alone.
bool comes_within(const FloorPlan& plan, double reach, const Rect& box) {
    return plan.reaches([&](const Rect& body) { return gap(body, box) < reach; });
}

bool touches_any(const Rect& box, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return box.overlaps(other); });
}

constexpr RoomId world_rooms[] = {rm_game,       rm_class_sel,  rm_main_town, rm_mid_town,
                                  rm_lower_town, rm_upper_town, rm_field_1,   rm_field_2,
                                  rm_field_3,    rm_pvp_room};

class WorldRoom : public testing::TestWithParam<RoomId> {};

INSTANTIATE_TEST_SUITE_P(Every, WorldRoom, testing::ValuesIn(world_rooms));

TEST_P(WorldRoom, EveryArrivalIsFreeAndCanWalkToEveryWayOut) {
    const RoomId id = GetParam();
    SCOPED_TRACE(room_of(id).name);
    const auto obstacles = walls_and_ways_in(id);
    const FloorPlan plan = walk_from_centre(id, obstacles);

    // The position of the first placement is used as an arrival below, so it must really be the
    // player's.
    ASSERT_EQ(room_of(id).placements.at(0).object, "play_kit");
    std::vector<Vec2> arrivals{centre_of(id), room_of(id).placements[0].position};
    for (const world::Way& way : world::all_ways()) {
        // A way without an arrival of its own is taken to put the player at the coordinates of the
        // centre of the room that he left.
        if (way.to == id) arrivals.push_back(way.arrival.value_or(centre_of(way.from)));
        // Comes after the arrival is noted, because each way matters to two rooms: the one it
        // leads to and the one it starts from.
        if (way.from != id) continue;
        const std::string_view name = world::object_name(way.object);
        const auto boxes = boxes_in(id, {name});
        ASSERT_EQ(boxes.size(), 1U) << name;
        EXPECT_TRUE(comes_within(plan, 4, boxes[0])) << name;
    }
    for (const Vec2 arrival : arrivals) {
        SCOPED_TRACE(testing::Message() << "at " << arrival.x << ", " << arrival.y);
        // Tests the exact place, whereas the plan rounds an arrival to its nearest spot.
        EXPECT_FALSE(touches_any(sprite_box("spr_egg").moved(arrival), obstacles));
        EXPECT_TRUE(plan.reaches(arrival));
    }
}

TEST_P(WorldRoom, IsClosedEvenToEnemiesWhichWalkOverPassages) {
    const RoomId id = GetParam();
    const Rect room = Rect::at({}, room_of(id).size.vec());
    // A body counts as outside once its centre is more than 8 beyond the room's edge. The plan's
    // margin must stay wider than that, or there would be no spot to show a leak.
    const auto outside = [&](const Rect& body) { return !room.grown(8).contains(body.centre()); };
    // Passages are left out of the obstacles here, so the walls alone must hold.
    EXPECT_FALSE(walk_from_centre(id, walls_in(id)).reaches(outside)) << room_of(id).name;
}

TEST_P(WorldRoom, LetsThePlayerUpToItsItemsSignsAndFigures) {
    const RoomId id = GetParam();
    const FloorPlan plan = walk_from_centre(id, walls_and_ways_in(id));
    for (const Placement& placed : placed_in(id, {"item_", "sign", "equip_"})) {
        EXPECT_TRUE(comes_within(plan, 10, box_of(placed)))
            << placed.object << " in " << room_of(id).name;
    }
}

TEST(Rooms, TheShopShowsEveryFigureAndEachRingWhileItsButtonsShow) {
    // A set, so that a figure placed twice counts once and cannot make up for one that is missing.
    std::set<std::string> figures;
    for (const Placement& placed : placed_in(rm_upper_town, {"equip_"})) {
        figures.insert(placed.object);
    }
    EXPECT_EQ(figures.size(), 23U);

    const FloorPlan plan = walk_from_centre(rm_upper_town, walls_and_ways_in(rm_upper_town));
    for (const std::string ring : {"silver_ring", "ore_ring", "angel_ring", "nature_ring"}) {
        const Rect figure = boxes_in(rm_upper_town, {"equip_" + ring}).at(0);
        const Rect buy = boxes_in(rm_upper_town, {"buy_" + ring}).at(0);
        const Vec2 check = placed_in(rm_upper_town, {"check_" + ring}).at(0).position;
        // Both conditions are asked of the same body, so there must be one spot that is near
        // enough to the button and the figure together. Two separate checks could be met at two
        // different spots.
        EXPECT_TRUE(plan.reaches([&](const Rect& body) {
            return gap(body, buy) < 6 && gap(body, figure) < 10;
        })) << ring;
        // The check mark must not cover the button of the same ring.
        EXPECT_FALSE(sprite_box("spr_check").moved(check).overlaps(buy)) << ring;
    }
}

TEST(Rooms, TheFieldsLeaveRoomToSpawnIn) {
    for (const RoomId id : {rm_field_1, rm_field_2, rm_field_3}) {
        SCOPED_TRACE(room_of(id).name);
        EXPECT_EQ(placed_in(id, {"spawner_", "enemy_spawner"}).size(), 1U);
        const auto walls = walls_in(id);
        const Rect frog = sprite_box("spr_gfrog_run_right");
        const auto [width, height] = room_of(id).size;
        int spots = 0;
        int blocked = 0;
        // Tries the frog's box every 16 units, keeping 128 away from the edges. A room 1280 wide
        // gives x from 128 to 1152, which is 65 columns.
        for (int y = 128; y <= height - 128; y += 16) {
            for (int x = 128; x <= width - 128; x += 16, ++spots) {
                blocked += touches_any(frog.moved(base::Size{x, y}.vec()), walls) ? 1 : 0;
            }
        }
        // Fewer than a fifth may be blocked: of 1000 spots, 199 at most. A room too small to hold
        // any spot fails too, as 0 is not less than 0.
        EXPECT_LT(blocked, spots / 5);
    }
}

TEST(Rooms, ScatteredItemsLeaveASlotForEachOfTheSixKindsOfLoot) {
    std::set<std::string> kinds;
    for (const RoomId id : world_rooms) {
        for (const Placement& placed : placed_in(id, {"item_"})) kinds.insert(placed.object);
    }
    // Leaves at most 8 different kinds of scattered items over all the rooms together, however
    // often each is placed.
    EXPECT_LE(kinds.size(), 14U - 6U);
}

}  // namespace
}  // namespace rooms
