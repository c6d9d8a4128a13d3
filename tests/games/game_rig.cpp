/*
 * Drives a whole game through its input, one frame at a time. Most shortcuts change something and
 * then run a frame, so that the game has reacted by the time they return. Everything is reached
 * through the game's current world, since a restart replaces that.
 */
#include "games/game_rig.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "games/route.h"

namespace games {

using base::Vec2;
using platform::Key;
using world::Object;

support::RigSetup touch(support::RigSetup setup) {
    setup.options.platform_type = platform::PlatformType::touch;
    return setup;
}

GameRig::GameRig(const support::RigSetup& setup, const platform::Assets& assets)
    : Rig(setup), game_(devices(), assets, setup.options, base::built_in_settings()) {}

void GameRig::skip_loading() {
    run();
    platform::Instance& strip = the(Object::loading);
    // Just short of the strip's end: with 10 frames this is 9.99, so the animation has next to
    // nothing left to play.
    strip.image_index = current_runtime().sprites.find(strip.sprite_index)->frames - 0.01;
    EXPECT_TRUE(run_until([&] { return count(Object::play_btn) == 1; }));
    // The buttons take their places in their first step.
    run();
}

void GameRig::teleport(platform::RoomId room, Vec2 position) {
    player().position = position;
    current_runtime().rooms.go_to(room);
    run();
}

// The route is found once, before the first step, and each stride in it is one frame. A key stays
// down while the heading lasts, and is swapped only at a turn.
bool GameRig::walk_to(Vec2 goal) {
    const auto route = find_route(player(), goal);
    if (!route) return false;
    Key held = Key::none;
    for (const auto& [key, heading] : *route) {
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
