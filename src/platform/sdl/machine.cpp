/*
 * Builds the real devices that a game runs on and hands them out as one `Devices` bundle of
 * references. `Machine` owns them all through `Parts`; the clock and the console log are defined
 * here, while the window, renderer, speaker and network come from elsewhere.
 */
#include "platform/machine.h"

#include <chrono>
#include <random>
#include <thread>

#include <spdlog/logger.h>
#include <spdlog/sinks/dup_filter_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "platform/sdl/speaker.h"
#include "platform/sdl/window.h"

namespace platform {
namespace {

class SteadyClock final : public Clock {
public:
    std::int64_t microseconds() const override {
        // Whole microseconds since this clock was made; setting the system's time does not disturb
        // them.
        return (std::chrono::steady_clock::now() - start_) / std::chrono::microseconds(1);
    }
    // Takes a time on the scale of `microseconds`; one that has passed returns at once.
    void sleep_until(std::int64_t time) override {
        std::this_thread::sleep_until(start_ + std::chrono::microseconds(time));
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class ConsoleLog final : public Log {
public:
    ConsoleLog() {
        // Some lines come with every shared particle, hundreds of times a second.
        auto once = std::make_shared<spdlog::sinks::dup_filter_sink_st>(std::chrono::minutes(1));
        // The filter sits in front of stderr and drops a line only if it repeats the one just
        // before it.
        once->add_sink(std::make_shared<spdlog::sinks::stderr_sink_st>());
        logger_.sinks().push_back(std::move(once));
        logger_.set_pattern("%T %v");
    }

    // Sent at info level, because a spdlog logger hides debug lines by default.
    void debug(std::string_view line) override { logger_.info(line); }
    void warning(std::string_view line) override { logger_.warn("warning: {}", line); }

private:
    spdlog::logger logger_{"game"};
};

}  // namespace

struct Machine::Parts {
    Parts(const std::string& title, Size size, bool tablet) : window(title, size, tablet) {}

    SteadyClock clock;
    ConsoleLog log;
    sdl::SdlWindow window;
    // Must stay below `window`, which makes it: members are built in this order and destroyed in
    // reverse.
    sdl::SdlRenderer renderer{window.create_renderer()};
    std::unique_ptr<Speaker> speaker = sdl::make_speaker();
    std::unique_ptr<Network> network = make_tcp_network();
};

Machine::Machine(const std::string& title, Size window_size, const Options& options)
    : parts_(std::make_unique<Parts>(title, options.is_touch() ? tablet_size : window_size,
                                     options.is_touch())) {}

Machine::~Machine() = default;

Devices Machine::devices() {
    // The references point into `parts_`, so the machine must outlive whatever uses them. Each
    // call draws a new seed.
    return {.window = parts_->window,
            .renderer = parts_->renderer,
            .clock = parts_->clock,
            .speaker = *parts_->speaker,
            .network = *parts_->network,
            .log = parts_->log,
            .seed = std::random_device{}()};
}

}  // namespace platform
