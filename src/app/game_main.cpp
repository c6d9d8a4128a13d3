// The player's program.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/game.h"
#include "platform/machine.h"

namespace {

int fail(std::string_view reason) {
    std::cerr << "tarnwick: " << reason << '\n';
    return EXIT_FAILURE;
}

int play(const platform::Options& options) {
    const platform::Assets assets = platform::load_assets(platform::find_assets());
    // The window takes the size of the first room, so the assets must have at least one.
    platform::Machine machine("Tarnwick", assets.rooms.front().size, options);
    const platform::Devices devices = machine.devices();
    app::Game game(devices, assets, options, base::built_in_settings());

    platform::Pacer pacer(devices.clock);
    while (game.frame()) pacer.wait();

    // Asked of the run that was current when the loop ended, while the game still exists. It tells
    // an ordinary end from a fatal one, which becomes a message and a failing exit status.
    const auto& error = game.world().runtime.fatal_error();
    return error ? fail(*error) : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto parsed = platform::parse_options(argc, argv);
        // The parser gives either options or an exit code; with a code, the program ends before it
        // loads assets or opens a window.
        if (const int* exit_code = std::get_if<int>(&parsed)) return *exit_code;
        return play(std::get<platform::Options>(parsed));
    } catch (const std::exception& fault) {
        return fail(fault.what());
    }
}
