/*
 * Starts the service as a process of its own and learns its port from its output. The constructor
 * returns only once the service listens, so a test can connect at once.
 */
#pragma once

#include <stdexcept>

#include "support/files.h"
#include "support/process.h"

namespace support {

/// The program tarnwick-service, listening on a free port.
class ServiceProcess : public Process {
public:
    explicit ServiceProcess(std::vector<std::string> arguments,
                            const std::vector<std::string>& environment = {})
        : Process(command(std::move(arguments)), environment) {
        const std::optional<std::string> line = await_line("listening on");
        if (!line) throw std::runtime_error("the service did not start: " + output());
        // The port is the number after the last space of the line.
        port_ = static_cast<std::uint16_t>(std::stoi(line->substr(line->rfind(' '))));
    }

    std::uint16_t port() const { return port_; }

private:
    static std::vector<std::string> command(std::vector<std::string> arguments) {
        // Port 0 lets the system choose a free one. These go in front of the caller's arguments.
        arguments.insert(arguments.begin(), {program("tarnwick-service"), "--port", "0"});
        return arguments;
    }

    std::uint16_t port_ = 0;
};

}  // namespace support
