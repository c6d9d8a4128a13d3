// The real program in a real window, drawn in software. Its first frame is to be on the screen
// within 150 ms of the launch. In a world room at 1060 x 540 it is measured against the floor, a
// bare program that copies one opaque picture over a window of that size each frame and presents
// it, run at the same time on a screen of its own: standing, the game is to take at most 1.5 times
// the floor's processor time, walking at most twice, and at most 47 MiB.
#include <thread>

#include <benchmark/benchmark.h>

#include "real_game/real_game.h"

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr Seconds span = 20s;

void launch_to_first_frame(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        support::RealGame real;
        const auto start = std::chrono::steady_clock::now();
        if (!real.launch()) return state.SkipWithError("the game showed nothing");
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
    }
}

/// The floor, on a screen of its own so that neither window covers the other.
struct Floor {
    support::Desktop desktop;
    support::Process program{{support::program("floor_program")}, desktop.environment()};

    Floor() { desktop.find_window("Floor"); }
};

/// Both processes' processor time over the span or a little more, while `act` runs again and again.
void measure(benchmark::State& state, support::RealGame& real, const std::function<void()>& act,
             double target) {
    Floor floor;
    std::this_thread::sleep_for(2s);
    const Seconds game_before = real.game->processor_time();
    const Seconds floor_before = floor.program.processor_time();
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto round : state) {
        while (std::chrono::steady_clock::now() < start + span) act();
    }
    const Seconds took = std::chrono::steady_clock::now() - start;
    const double game = (real.game->processor_time() - game_before) / took * 100;
    const double bare = (floor.program.processor_time() - floor_before) / took * 100;
    state.counters["percent_of_core"] = game;
    state.counters["floor_percent"] = bare;
    state.counters["times_floor"] = game / bare;
    state.counters["peak_MiB"] = real.game->peak_mebibytes();
    state.SetLabel(game / bare <= target ? "within the target" : "above the target");
}

bool enter(benchmark::State& state, support::RealGame& real) {
    if (real.launch() && real.open_login_window() && real.open_register_window() &&
        real.register_and_enter()) {
        return true;
    }
    state.SkipWithError("the game did not reach the world");
    return false;
}

void stand() {
    std::this_thread::sleep_for(100ms);
}

void standing_in_the_world(benchmark::State& state) {
    support::RealGame real;
    if (!enter(state, real)) return;
    measure(state, real, stand, 1.5);
}

// Down to the wall and back up, short of the portal: the view follows the player.
void walking_in_the_world(benchmark::State& state) {
    support::RealGame real;
    if (!enter(state, real)) return;
    const auto hold = [&](const char* key, Seconds time) {
        real.desktop.xdotool({"keydown", key});
        std::this_thread::sleep_for(time);
        real.desktop.xdotool({"keyup", key});
    };
    const auto walk = [&] {
        hold("s", 1s);
        hold("w", 800ms);
    };
    measure(state, real, walk, 2);
}

BENCHMARK(launch_to_first_frame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(standing_in_the_world)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(walking_in_the_world)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
