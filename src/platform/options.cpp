/*
 * Turns the command line into `Options` by way of CLI11, which writes straight into the fields, or
 * into an exit code when the run should stop there.
 */
#include "platform/options.h"

#include <vector>

#include <CLI/CLI.hpp>

namespace platform {

std::variant<Options, int> parse_options(int argc, const char* const* argv) {
    Options options;
    // A copy, so that a word can be dropped without touching `argv`.
    std::vector<const char*> words(argv, argv + argc);
    if (argc > 1) options.first_parameter = argv[1];
    // The game asks about this one itself, and its single dash would read as a row of flags.
    if (options.first_parameter == "-update") words.erase(words.begin() + 1);

    bool touch = false;
    CLI::App app("Tarnwick, a small online role-playing game", "tarnwick");
    app.add_option("--host", options.host, "The service to play on");
    app.add_option("--port", options.port, "Its port")->check(CLI::Range(1, 65535));
    app.add_flag("--touch", touch, "Play with touch controls, the mouse acting as a finger");
    app.add_flag("--debug", options.debug, "A debug run, with more log lines and checks");
    try {
        app.parse(static_cast<int>(words.size()), words.data());
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as an error too; `exit` prints the fitting text and
        // gives 0 for help, another code for a real mistake.
        return app.exit(error);
    }
    if (touch) options.platform_type = PlatformType::touch;
    return options;
}

}  // namespace platform
