// 64 players in one room, each sending a move and two variables 60 times a second. The service
// should take at most 1.5 times the CPU (`cpu_percent`) of a bare byte relay that writes every 8
// ms, deliver 99% within one frame (`p99_ms`), and stay under 32 MiB resident (`peak_MiB`).

#include <algorithm>
#include <cmath>
#include <list>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <benchmark/benchmark.h>
#include <pthread.h>

#include "local_service/bot.h"
#include "local_service/service_process.h"
#include "wire/movement.h"

namespace {

using namespace std::chrono_literals;
using namespace wire;
using asio::ip::tcp;
using support::Bot;
using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::duration<double, std::micro>;

constexpr int players = 64;
constexpr int frames = 600;
// About 16,667 µs.
constexpr Microseconds frame_time = 1s / 60.0;

// Serves for a thread's CPU clock as well as a process's, so both benchmarks are measured alike.
double seconds_on(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

void send_frame(Bot& bot, int frame, Microseconds now) {
    bot.outbox.send(MSG_PLAYER_VAR, Record{CACHE_PLAYER_VAR, "other_image_index", frame % 8});
    // The time of sending travels as the variable's value, cut to whole microseconds; real_service
    // subtracts it on arrival. The cut lengthens a delay by less than 1 µs.
    bot.outbox.send(MSG_PLAYER_VAR, Record{CACHE_PLAYER_VAR, "sent", std::floor(now.count())});
    const Motion motion{600.0 + frame, 900, 3, 45.0 * (frame % 8)};
    bot.outbox.Xandor_send(
        Xandor_write4d(bot.outbox.Xandor_preparesend(), MotionChanges::all(), motion));
    bot.flush();
}

/// The players' frames are spread evenly. `read` takes what has come to a bot, given the time.
void play(benchmark::State& state, std::list<Bot>& bots, clockid_t cpu_clock, auto read) {
    for (auto _ : state) {
        const double cpu_before = seconds_on(cpu_clock);
        const auto start = Clock::now();
        const auto elapsed = [&] { return Microseconds(Clock::now() - start); };
        auto next = bots.begin();
        // The run lasts six frame times, 100 ms, beyond the 600 frames, so that the last messages
        // can still arrive and be read.
        for (int turn = 0; elapsed() < frame_time * (frames + 6);) {
            // Turn t is due at t / 64 of a frame time, so the players send about 260 µs apart.
            // Turn 65 is the second player's frame 1, due at about 16.9 ms. After a slow pass the
            // loop sends every turn that has come due, so none is dropped.
            for (; turn < frames * players && frame_time * turn / players <= elapsed(); ++turn) {
                send_frame(*next, turn / players, elapsed());
                // Wrapping here keeps the bot in step with turn % players, which needs exactly 64
                // bots in the list.
                if (++next == bots.end()) next = bots.begin();
            }
            for (Bot& bot : bots) read(bot, elapsed);
            // A message is seen only at the next read, so this pause is part of the measured
            // delays.
            std::this_thread::sleep_for(500us);
        }
        state.counters["cpu_percent"] =
            100 * (seconds_on(cpu_clock) - cpu_before) / (elapsed() / 1s);
    }
}

// Blocks until all 64 players have connected, then takes one step every 8 ms until a stop is
// requested.
void relay(const std::stop_token& stop, tcp::acceptor& acceptor) {
    std::vector<tcp::socket> sockets;
    while (sockets.size() < players) {
        sockets.push_back(acceptor.accept());
        sockets.back().set_option(tcp::no_delay(true));
        sockets.back().non_blocking(true);
    }
    std::vector<std::string> backlogs(players);
    std::array<char, 8192> buffer{};
    asio::error_code ignored;
    for (auto step = Clock::now(); !stop.stop_requested();
         std::this_thread::sleep_until(step += 8ms)) {
        for (int from = 0; from < players; ++from) {
            // A socket with nothing to read gives size 0 and an error that is ignored, and the
            // copying is skipped. At most 8192 bytes are taken from a player in a step; the rest
            // waits for the next.
            const std::size_t size = sockets[from].read_some(asio::buffer(buffer), ignored);
            for (int to = 0; to < players && size > 0; ++to) {
                if (to != from) backlogs[to].append(buffer.data(), size);
            }
        }
        for (int to = 0; to < players; ++to) {
            // A write may take only part of the backlog. Just that part is erased, and the
            // remainder keeps its order for the next step.
            backlogs[to].erase(0, sockets[to].write_some(asio::buffer(backlogs[to]), ignored));
        }
    }
}

void bare_relay(benchmark::State& state) {
    asio::io_context io;
    tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), 0});
    // The jthread passes its own stop token as the first argument. On return it is destroyed after
    // the bots but before the acceptor it uses, and its destructor requests the stop and joins.
    std::jthread thread(relay, std::ref(acceptor));
    std::list<Bot> bots;
    while (bots.size() < players) bots.emplace_back(acceptor.local_endpoint().port());

    clockid_t cpu_clock{};
    // The clock of the relay's thread alone: the bots run in this same process and must not count.
    pthread_getcpuclockid(thread.native_handle(), &cpu_clock);
    std::array<std::uint8_t, 16384> buffer{};
    // What arrives is dropped unparsed, but it has to be taken, or the connections would fill up.
    play(state, bots, cpu_clock, [&](Bot& bot, auto) { bot.socket().receive(buffer); });
}

void real_service(benchmark::State& state) {
    // Guests, so that no password hash counts toward the memory.
    const support::TempDir folder;
    const support::ServiceProcess service(
        {"--data", folder.path() / "service.db", "--config",
         folder.write("config.json", R"({"allow_guests": true})")});
    std::list<Bot> bots;
    while (bots.size() < players) {
        Bot& bot = bots.emplace_back(service.port());
        // The bot is already in the list, so the names run from player1 to player64. Each login is
        // answered before the next bot connects.
        support::write_guest_login(bot.outbox, "player" + std::to_string(bots.size()));
        bot.await(MSG_LOGIN);
    }

    clockid_t cpu_clock{};
    clock_getcpuclockid(service.id(), &cpu_clock);
    std::vector<float> delays;
    // Room for 2,457,600 delays, more than the 2,419,200 expected, so the vector does not
    // reallocate while delays are being measured.
    delays.reserve(frames * players * players);
    play(state, bots, cpu_clock, [&](Bot& bot, auto elapsed) {
        bot.receive([&](MessageId id, Reader& message) {
            if (id != MSG_PLAYER_VAR) return;
            message.u8();
            const Variable variable = bot.dictionary.read_variable(message, CACHE_PLAYER_VAR);
            if (variable.name == "sent") {
                // Sender and receiver share one clock and one start: sent at 1,000,000 µs and read
                // at 1,004,200 gives 4,200, or 4.2 ms.
                delays.push_back(elapsed().count() - variable.value.real());
            }
        });
    });

    // Each of 600 x 64 sent times must reach the 63 other players. A percentile over fewer would
    // leave out the messages that came too late or not at all.
    if (delays.size() != frames * players * (players - 1)) {
        return state.SkipWithError("not everything was delivered");
    }
    const auto percentile = delays.begin() + std::ssize(delays) * 99 / 100;
    // Puts the value of rank 2,395,008 in its place without sorting the rest; the iterator stays
    // valid because the elements only change places.
    std::ranges::nth_element(delays, percentile);
    state.counters["p99_ms"] = *percentile / 1000;
    state.counters["peak_MiB"] = service.peak_mebibytes();
}

BENCHMARK(bare_relay)->Iterations(1)->Unit(benchmark::kSecond);
// One iteration, as the check on the number of delays expects those of a single run.
BENCHMARK(real_service)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
