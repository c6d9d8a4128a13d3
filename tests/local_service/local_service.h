// The real service inside a test, on a free loopback port and a temporary data file. It has no
// thread and no clock of its own: it does nothing but in `step`, which a test calls between frames.
#pragma once

#include <memory>

#include "service/server.h"
#include "support/files.h"

namespace support {

class LocalService : base::Pinned {
public:
    /// `config` is JSON, as in a file for `--config`.
    explicit LocalService(std::string_view config = R"({"accounts_per_address": 100})");

    std::uint16_t port() const { return port_; }
    const std::filesystem::path& data_file() const { return setup_.data_file; }
    /// Every line so far.
    std::string log;

    /// Lets time pass, handles all that has arrived, and answers at once. Nothing while stopped.
    void step(std::chrono::milliseconds elapsed = std::chrono::milliseconds(17));

    /// As on SIGTERM.
    void stop();
    /// As on SIGKILL: what it has not committed is lost.
    void kill() { server_.reset(); }
    /// Stops it if need be, and starts it on the same port and data.
    void restart();

    /// While it runs.
    service::Census census() const { return server_->census(); }

    /// Also reaches a player who is logged in.
    void set_admin(std::string_view name, bool admin = true);

private:
    TempDir folder_;
    service::Setup setup_;
    std::unique_ptr<service::Server> server_;
    std::uint16_t port_ = 0;
    service::Time now_ = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
};

}  // namespace support
