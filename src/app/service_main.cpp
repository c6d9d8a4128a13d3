/*
 * Runs the multiplayer service until a signal asks it to stop or, with the admin subcommand,
 * changes one account's rights and exits. The command line fills one Arguments, from which both
 * paths work out the data file in the same way. Serving sets up its signals first, then the log,
 * the settings and the server, and shuts the server down once its run returns. Exceptions from
 * either path end in main as a message and a failing status.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "service/server.h"

namespace {

struct Arguments {
    std::string data_file;
    std::string config_file;
    std::string address = "127.0.0.1";
    // Empty when not given, which leaves the choice to the settings; 0 is a real value, asking for
    // a free port.
    std::optional<std::uint16_t> port;
    std::string admin_name;
    bool revoke = false;
};

// Tries --data, then XDG_DATA_HOME, then HOME. With only HOME=/home/anna set, the result is
// /home/anna/.local/share/tarnwick/service.db.
std::filesystem::path data_file(const Arguments& arguments) {
    if (!arguments.data_file.empty()) return arguments.data_file;
    const auto folder = [](const char* variable) {
        const char* value = std::getenv(variable);
        // A path must not be built from a null pointer, so an unset variable becomes an empty
        // path, which counts as not absolute.
        return std::filesystem::path(value ? value : "");
    };
    std::filesystem::path data_home = folder("XDG_DATA_HOME");
    if (!data_home.is_absolute()) data_home = folder("HOME") / ".local/share";
    // An empty HOME leaves the relative .local/share, so it is caught here too, and no data lands
    // in the working directory.
    if (!data_home.is_absolute()) throw std::runtime_error("HOME is not set: give --data FILE");
    return data_home / "tarnwick/service.db";
}

/// Holds back the signals that ask the service to stop, and gives the test for one having come.
std::function<bool()> watch_for_stop() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // Under nohup, a hang-up stays ignored.
        if (signal != SIGHUP || std::signal(signal, SIG_IGN) != SIG_IGN) {
            sigaddset(&signals, signal);
        }
    }
    // A blocked signal stays pending instead of ending the process. Threads inherit the mask of
    // the one that starts them, so this has to come before any are started.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    return [signals] {
        const timespec at_once{};
        // With a timeout of zero this is a poll. It takes the pending signal off, so one signal
        // makes the test true once.
        return sigtimedwait(&signals, nullptr, &at_once) > 0;
    };
}

void serve(const Arguments& arguments) {
    const auto should_stop = watch_for_stop();
    // A log that nobody reads any more, or a file at its size limit, is no reason to die unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    // With both ignored, such a write fails with EPIPE or EFBIG instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);

    // The sink is the single-threaded kind and takes no lock, so lines must be logged from one
    // thread at a time.
    spdlog::logger logger("service", std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger.set_pattern("%Y-%m-%d %H:%M:%S %v");

    service::Setup setup;
    if (!arguments.config_file.empty()) setup.config = service::load_config(arguments.config_file);
    setup.data_file = data_file(arguments);
    // Refers to the logger, which is therefore declared before the server and outlives it.
    setup.log = [&](std::string_view line) { logger.info(line); };

    service::Server server(setup, arguments.address,
                           arguments.port.value_or(setup.config.shared.port));
    logger.info("keeping the data in {}", setup.data_file.string());
    // Asks the server for its port, since a requested 0 says nothing about the one it got.
    logger.info("listening on {} port {}", arguments.address, server.port());
    server.run(should_stop);
    server.shut_down();
    logger.info("stopped; everything is saved");
}

void set_rights(const Arguments& arguments) {
    service::set_administrator(data_file(arguments), arguments.admin_name, !arguments.revoke);
    std::cout << arguments.admin_name << " is " << (arguments.revoke ? "not " : "")
              << "an administrator\n";
}

}  // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App app("The multiplayer service of Tarnwick.", "tarnwick-service");
    app.add_option("--data", arguments.data_file,
                   "Accounts and saves (default: ~/.local/share/tarnwick/service.db)")
        ->type_name("FILE");
    app.add_option("--config", arguments.config_file, "Settings that replace the built-in ones")
        ->type_name("FILE");
    app.add_option("--listen", arguments.address,
                   "127.0.0.1 (the default) serves this machine alone, 0.0.0.0 everybody")
        ->type_name("ADDRESS");
    app.add_option("--port", arguments.port, "In place of the settings' port; 0 takes a free one")
        ->type_name("N");
    CLI::App* admin = app.add_subcommand("admin", "Give an account administrator rights");
    // Lets the main options follow the subcommand, as in: admin Anna --data test.db.
    admin->fallthrough();
    admin->add_option("NAME", arguments.admin_name, "The account")->required();
    admin->add_flag("--revoke", arguments.revoke, "Take the rights away instead");
    // Returns from main by itself after --help or a faulty command line.
    CLI11_PARSE(app, argc, argv);

    (admin->parsed() ? set_rights : serve)(arguments);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "tarnwick-service: " << error.what() << '\n';
    return EXIT_FAILURE;
}
