// The frames around a passage, drawn in software: each is to take under 16.7 ms, so that a player
// who walks into another room sees no frame twice. A room's pictures stay packed until the room
// needs them, so the first frames there are the dearest. The player walks from the first world room
// through the class choice and every passage; each row gives the longest frame from two before the
// change of room to three after it, and the peak resident memory of this process once there.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "games/solo_game.h"

namespace {

using namespace world;
using Milliseconds = std::chrono::duration<double, std::milli>;

double peak_mebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// Keeps the time and the room of every frame.
class TimedGame : public games::SoloGame {
public:
    struct Frame {
        Milliseconds took;
        platform::RoomId room;
    };

    TimedGame() : SoloGame({.pixels = true}) {}

    std::vector<Frame> frames;

protected:
    void run_frame() override {
        const auto start = std::chrono::steady_clock::now();
        SoloGame::run_frame();
        frames.push_back({std::chrono::steady_clock::now() - start, room()});
    }
};

struct Leg {
    ObjectId way;
    RoomId to;
};

constexpr Leg tour[] = {
    {Object::class_portal, room::rm_class_sel},
    {Object::class_pad_wizard, room::rm_main_town},
    {Object::passage_main_mid, room::rm_mid_town},
    {Object::passage_mid_upper, room::rm_upper_town},
    {Object::passage_mid_upper, room::rm_mid_town},
    {Object::passage_mid_field1, room::rm_field_1},
    {Object::passage_field1_field2, room::rm_field_2},
    {Object::passage_field1_field2, room::rm_field_1},
    {Object::passage_field1_field3, room::rm_field_3},
    {Object::passage_field1_field3, room::rm_field_1},
    {Object::passage_mid_field1, room::rm_mid_town},
    {Object::passage_mid_lower, room::rm_lower_town},
    {Object::passage_lower_pvp, room::rm_pvp_room},
};

constexpr Milliseconds frame_budget{1000.0 / 60};

void passages(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        TimedGame game;
        game.enter_world();
        game.run(60);
        const double first_room_peak = peak_mebibytes();
        Milliseconds longest{};
        std::printf("%-16s %16s %10s\n", "into", "longest frame", "peak");
        for (const Leg& leg : tour) {
            const std::size_t before = game.frames.size();
            if (!game.walk_to(game.the(leg.way).box().centre()) || game.room() != leg.to) {
                const std::string fault = std::string(object_name(leg.way)) + " was not taken";
                return state.SkipWithError(fault.c_str());
            }
            game.run(10);
            const auto& frames = game.frames;
            const auto change =
                std::find_if(frames.begin() + static_cast<long>(before), frames.end(),
                             [&](const TimedGame::Frame& frame) { return frame.room == leg.to; });
            const auto from = change - std::min<long>(2, change - frames.begin());
            const auto to = change + std::min<long>(4, frames.end() - change);
            const Milliseconds most = std::max_element(from, to, [](const auto& a, const auto& b) {
                                          return a.took < b.took;
                                      })->took;
            longest = std::max(longest, most);
            std::printf("%-16s %13.1f ms %6.1f MiB\n",
                        game.current_runtime().rooms.room().name.c_str(), most.count(),
                        peak_mebibytes());
        }
        state.counters["longest_passage_ms"] = longest.count();
        state.counters["first_room_peak_MiB"] = first_room_peak;
        state.counters["largest_room_peak_MiB"] = peak_mebibytes();
        state.SetLabel(longest <= frame_budget ? "every frame within 16.7 ms"
                                               : "a frame took longer than 16.7 ms");
    }
}

BENCHMARK(passages)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
