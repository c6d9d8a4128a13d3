#include "local_service/local_service.h"

namespace support {

LocalService::LocalService(std::string_view config)
    : setup_{.config = service::parse_config(config),
             .data_file = folder_.path() / "service.db",
             .hashing = service::Hashing::cheapest(),
             .log = [this](std::string_view line) { log.append(line) += '\n'; }} {
    restart();
}

void LocalService::step(std::chrono::milliseconds elapsed) {
    now_ += elapsed;
    while (server_ && server_->step(now_)) {
    }
}

void LocalService::stop() {
    if (server_) server_->shut_down();
    server_.reset();
}

void LocalService::restart() {
    stop();
    server_ = std::make_unique<service::Server>(setup_, "127.0.0.1", port_);
    port_ = server_->port();
}

void LocalService::set_admin(std::string_view name, bool admin) {
    // Time for a new account to reach the file, and then for the service to look at the rights.
    step(std::chrono::seconds(1));
    service::set_administrator(data_file(), name, admin);
    step(std::chrono::seconds(1));
}

}  // namespace support
