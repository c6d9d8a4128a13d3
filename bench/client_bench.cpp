// Targets: a frame's traffic from 63 moving players is parsed and dispatched in under 0.2 ms, and
// 85 storage writes that change nothing take under 10 µs.

#include <benchmark/benchmark.h>

#include "peer/client_rig.h"
#include "wire/movement.h"

namespace {

using client::join;

constexpr int others = 63;

/// A move and two variables from each player.
void say_frame(peer::ClientRig& rig, int frame) {
    for (int n = 0; n < others; ++n) {
        const wire::PlayerRef player{100 + n};
        wire::Writer move;
        const wire::Motion motion{600.0 + 10 * n + 3 * frame, 700, 3, 10};
        const wire::MessageId id = wire::Xandor_write4d(move, wire::MotionChanges::all(), motion);
        rig.say(id, player, move.written());
        for (const char* name : {"other_image_index", "other_weapon_angle"}) {
            rig.say(wire::MSG_PLAYER_VAR, player,
                    wire::Record{wire::CACHE_PLAYER_VAR, name, 100.5 + frame % 8});
        }
    }
}

/// Includes the smoothing and the placing of the figures.
void frame_with_63_moving_players(benchmark::State& state) {
    peer::ClientRig rig;
    rig.log_in();
    rig.client.smoothing.orx_optimize_set_spc(3);
    rig.runtime.stage.create(peer::object::player, {600, 700});
    for (int n = 0; n < others; ++n) rig.introduce(100 + n, join("Player", n));

    std::vector<std::vector<std::uint8_t>> frames;
    for (int frame = 0; frame < 16; ++frame) {
        say_frame(rig, frame);
        if (frame >= 8) frames.push_back(rig.network.line->to_client);
        rig.run();
    }
    std::size_t next = 0;
    for (auto _ : state) {
        rig.say_bytes(frames[next++ % frames.size()]);
        rig.client.orx_network();
        rig.client.orx_step();
    }
}
BENCHMARK(frame_with_63_moving_players)->Unit(benchmark::kMicrosecond);

void save_of_85_unchanged_values(benchmark::State& state) {
    peer::ClientRig rig;
    rig.log_in();
    std::vector<std::string> keys;
    for (int n = 0; n < 85; ++n) keys.push_back(join("Stack", n));
    for (auto _ : state) {
        for (const std::string& key : keys) {
            rig.client.storage.orx_ini_player_write("Health_Potion", key, 12);
        }
    }
}
BENCHMARK(save_of_85_unchanged_values)->Unit(benchmark::kMicrosecond);

}  // namespace
