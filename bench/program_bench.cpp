// The real program in a real window, drawn in software. Its first frame is to be on the screen
// within 150 ms of the launch. Standing in a world room at 1060 x 540, it is to take at most 14% of
// a core and 55 MiB.
#include <thread>

#include <benchmark/benchmark.h>

#include "real_game/real_game.h"

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

void launch_to_first_frame(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        support::RealGame real;
        const auto start = std::chrono::steady_clock::now();
        if (!real.launch()) return state.SkipWithError("the game showed nothing");
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
    }
}

void standing_in_the_world(benchmark::State& state) {
    support::RealGame real;
    if (!real.launch() || !real.open_login_window() || !real.open_register_window() ||
        !real.register_and_enter()) {
        return state.SkipWithError("the game did not reach the world");
    }
    std::this_thread::sleep_for(2s);

    constexpr Seconds span = 20s;
    const Seconds before = real.game->processor_time();
    for ([[maybe_unused]] auto round : state) std::this_thread::sleep_for(span);
    state.counters["percent_of_core"] = (real.game->processor_time() - before) / span * 100;
    state.counters["peak_MiB"] = real.game->peak_mebibytes();
}

BENCHMARK(launch_to_first_frame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(standing_in_the_world)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
