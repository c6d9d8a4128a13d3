// A frame of the whole game in a crowded arena. With 63 other players and 500 instances it is to
// take under 1 ms without pixels and to hold 60 frames a second drawn in software; 5,000 instances
// are to take at most 12 times as long. Without pixels the draw events still run.
#include <benchmark/benchmark.h>

#include "games/solo_game.h"
#include "world/combat/enemy.h"

namespace {

using namespace world;

void crowded_frame(benchmark::State& state) {
    games::SoloGame game({.pixels = state.range(1) != 0});
    game.enter_world({{"Character>char", 1},
                      {"Room>rm", to_number(room::rm_pvp_room)},
                      {"Position>X", 1280},
                      {"Position>Y", 350}});
    platform::Runtime& runtime = game.current_runtime();
    for (int id = 2; id < 2 + 63; ++id) {
        game.add_player(id, "Player" + std::to_string(id), random_spawn_point(runtime));
        game.set_variable(id, "other_sprite", to_number(sprite::spr_archer_run_left));
        game.set_variable(id, "weapon_sprite", to_number(sprite::spr_archer_init_bow));
        game.set_variable(id, "other_xscale", 1);
        game.set_variable(id, "other_is_typing", to_number(sprite::spr_not_typing));
    }
    game.run();
    // Enemies are the dearest kind of instance: they wander, collide and draw a label.
    for (int added = 0; added < state.range(0); ++added) {
        game.stage().create(Object::frog, random_spawn_point(runtime));
    }
    game.run(100);
    for ([[maybe_unused]] auto round : state) game.run();
}

BENCHMARK(crowded_frame)
    ->ArgNames({"enemies", "pixels"})
    ->Args({500, 0})
    ->Args({5000, 0})
    ->Args({500, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
