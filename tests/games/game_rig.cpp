#include "games/game_rig.h"

#include <deque>
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

namespace games {
namespace {

using base::Vec2;
using platform::Key;
using world::Object;

constexpr double stride = 5;
constexpr std::pair<Key, Vec2> walking_keys[] = {
    {Key::w, {0, -1}}, {Key::a, {-1, 0}}, {Key::s, {0, 1}}, {Key::d, {1, 0}}};

/// The key for each frame of a shortest walk that takes no way out but the one at the goal.
std::optional<std::deque<Key>> find_route(platform::Instance& walker, Vec2 goal) {
    struct Step {
        Vec2 from;
        Key key;
    };
    const auto before = [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); };
    std::map<Vec2, Step, decltype(before)> reached;
    platform::Stage& stage = walker.runtime().stage;
    const base::Rect room = base::Rect::at({}, walker.runtime().rooms.size());
    const platform::Instance* wanted_way = stage.meeting(walker, goal, Object::way);

    // In strides from the walker, so that equal places compare equal.
    for (std::deque<Vec2> open{{0, 0}}; !open.empty(); open.pop_front()) {
        Vec2 at = open.front();
        const Vec2 place = walker.position + at * stride;
        const platform::Instance* way = stage.meeting(walker, place, Object::way);
        if (!room.contains(place) || !stage.is_free(walker, place)) continue;
        if (way && way != wanted_way) continue;
        if (way || base::distance(place, goal) < stride) {
            std::deque<Key> route;
            for (; at != Vec2{}; at = reached.at(at).from) route.push_front(reached.at(at).key);
            return route;
        }
        for (const auto& [key, move] : walking_keys) {
            if (reached.try_emplace(at + move, Step{at, key}).second) open.push_back(at + move);
        }
    }
    return std::nullopt;
}

}  // namespace

support::RigSetup touch(support::RigSetup setup) {
    setup.options.platform_type = platform::PlatformType::touch;
    return setup;
}

GameRig::GameRig(const support::RigSetup& setup, const platform::Assets& assets)
    : Rig(setup), game_(devices(), assets, setup.options, base::built_in_settings()) {}

void GameRig::skip_loading() {
    run();
    platform::Instance& strip = the(Object::loading);
    strip.image_index = current_runtime().sprites.find(strip.sprite_index)->frames - 0.01;
    EXPECT_TRUE(run_until([&] { return count(Object::play_btn) == 1; }));
}

void GameRig::teleport(platform::RoomId room, Vec2 position) {
    player().position = position;
    current_runtime().rooms.go_to(room);
    run();
}

bool GameRig::walk_to(Vec2 goal) {
    const auto route = find_route(player(), goal);
    if (!route) return false;
    Key held = Key::none;
    for (const Key key : *route) {
        if (key != held) {
            if (held != Key::none) release(held);
            press(held = key);
        }
        run();
    }
    release(held);
    run();
    return true;
}

void GameRig::quit() {
    window.events.emplace_back(platform::CloseEvent{});
    run();
}

void GameRig::run_frame() {
    game_.frame();
}

platform::Instance& GameRig::oldest(platform::ObjectId object) {
    if (platform::Instance* found = stage().first(object)) return *found;
    throw std::runtime_error("there is no " + std::string(world::object_name(object)));
}

}  // namespace games
