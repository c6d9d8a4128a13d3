#include "service/server.h"

#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/core.h>
#include <netinet/tcp.h>
#include <poll.h>

namespace service {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

/// Longer steps cost less, but on a busy machine they no longer deliver within a frame.
constexpr auto step_length = 11ms;
constexpr auto longest_wait = 100ms;
/// How long a closed connection has to read its last messages.
constexpr auto linger_time = 5s;

/// All that one step takes from a client, so that a flood delays nobody else.
constexpr std::size_t read_size = 8 * kib;
/// Enough to empty the socket of a client that has hung up.
constexpr int reads_to_drain = 1024;

constexpr int keepalive_idle_seconds = 60;
constexpr int keepalive_interval_seconds = 10;
constexpr int keepalive_probes = 3;
/// About as long as the keepalive takes.
constexpr int max_retransmissions = 9;

void tune(tcp::socket& socket, asio::error_code& error) {
    const auto set = [&](int level, int option, int value) {
        setsockopt(socket.native_handle(), level, option, &value, sizeof value);
    };
    set(IPPROTO_TCP, TCP_NODELAY, 1);
    set(SOL_SOCKET, SO_KEEPALIVE, 1);
    set(IPPROTO_TCP, TCP_KEEPIDLE, keepalive_idle_seconds);
    set(IPPROTO_TCP, TCP_KEEPINTVL, keepalive_interval_seconds);
    set(IPPROTO_TCP, TCP_KEEPCNT, keepalive_probes);
    socket.non_blocking(true, error);
}

// Keepalive only probes an idle connection. On a busy one the system would retransmit for a quarter
// of an hour, during which the player could not log in again.
bool has_vanished(tcp::socket& socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(socket.native_handle(), IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
           info.tcpi_retransmits >= max_retransmissions;
}

}  // namespace

class Server::Sockets {
public:
    Sockets(Hub& hub, const std::string& address, std::uint16_t port) : hub_(hub) {
        try {
            const tcp::endpoint endpoint = *tcp::resolver(io_).resolve(address, "").begin();
            acceptor_ = tcp::acceptor(io_, {endpoint.address(), port});
            acceptor_.non_blocking(true);
        } catch (const asio::system_error& error) {
            throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", address, port,
                                                 error.code().message()));
        }
    }

    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

    /// Waits until there is something to read or accept, or room for what is left to write.
    void wait(std::chrono::milliseconds timeout) {
        events_.clear();
        for (Link& link : links_) {
            const int writing = link.peer->outbox.pending().empty() ? 0 : POLLOUT;
            events_.push_back(
                {link.socket.native_handle(), static_cast<short>(POLLIN | POLLRDHUP | writing), 0});
        }
        events_.push_back({acceptor_.native_handle(), POLLIN, 0});
        poll(events_.data(), events_.size(), static_cast<int>(timeout.count()));
    }

    /// True when anything had arrived.
    bool take_in() {
        wait(0ms);
        bool any = false;
        auto event = events_.begin();
        for (Link& link : links_) {
            const int happened = event++->revents & ~POLLOUT;
            if (happened != 0) read(link, happened == POLLIN ? 1 : reads_to_drain);
            any |= happened != 0;
        }
        std::erase_if(links_, [](const Link& link) { return !link.peer; });
        if (event->revents != 0) any |= accept();
        return any;
    }

    void give_out(Time now) {
        const bool check = vanishing_check_.due(now);
        for (Link& link : links_) {
            write(link);
            if (link.peer->is_closed()) wind_down(link, now);
            if (link.peer && check && has_vanished(link.socket)) end(link);
        }
        std::erase_if(links_, [](const Link& link) { return !link.peer; });
    }

    void close_all() {
        for (Link& link : links_) read(link, reads_to_drain);
        links_.clear();
    }

private:
    struct Link {
        tcp::socket socket;
        /// Null once the connection has ended.
        Peer* peer = nullptr;
        std::optional<Time> closed_at;
    };

    bool accept() {
        std::size_t count = 0;
        for (; count < max_connections; ++count) {
            asio::error_code error;
            tcp::endpoint remote;
            tcp::socket socket(io_);
            acceptor_.accept(socket, remote, error);
            if (!error) tune(socket, error);
            if (error) break;
            if (Peer* peer = hub_.connect(remote.address().to_string())) {
                links_.push_back({std::move(socket), peer});
            }
        }
        return count > 0;
    }

    void read(Link& link, int times) {
        for (; times > 0; --times) {
            asio::error_code error;
            const std::size_t size = link.socket.read_some(asio::buffer(buffer_), error);
            if (error == asio::error::would_block) return;
            if (error) return end(link);
            hub_.receive(*link.peer, std::span(buffer_).first(size));
        }
    }

    // A failure ends nothing here: what the client sent last may still wait to be read.
    static void write(Link& link) {
        wire::Outbox& outbox = link.peer->outbox;
        const wire::Bytes pending = outbox.pending();
        if (pending.empty()) return;
        asio::error_code error;
        outbox.consume(link.socket.write_some(asio::buffer(pending.data(), pending.size()), error));
    }

    // Closing outright would reset the connection, and the client might never read why.
    void wind_down(Link& link, Time now) {
        if (!link.closed_at) link.closed_at = now;
        asio::error_code ignored;
        if (link.peer->outbox.pending().empty()) {
            link.socket.shutdown(tcp::socket::shutdown_send, ignored);
        }
        if (now > *link.closed_at + linger_time) end(link);
    }

    void end(Link& link) { hub_.disconnect(*std::exchange(link.peer, nullptr)); }

    Hub& hub_;
    asio::io_context io_;
    tcp::acceptor acceptor_{io_};
    std::list<Link> links_;
    std::vector<pollfd> events_;
    std::array<std::uint8_t, read_size> buffer_{};
    Interval vanishing_check_{10s};
};

Server::Server(const Setup& setup, const std::string& address, std::uint16_t port)
    : hub_(setup), sockets_(std::make_unique<Sockets>(hub_, address, port)) {}

Server::~Server() = default;

std::uint16_t Server::port() const {
    return sockets_->port();
}

void Server::run(const std::function<bool()>& should_stop) {
    using std::chrono::steady_clock;
    // The date at the start plus steady time, so that setting the clock disturbs no timer.
    const auto date = std::chrono::system_clock::now();
    const auto start = steady_clock::now();
    for (bool busy = false; !should_stop();) {
        if (!busy) sockets_->wait(longest_wait);
        const auto now = steady_clock::now();
        busy = step(std::chrono::floor<std::chrono::milliseconds>(date + (now - start)));
        std::this_thread::sleep_until(now + step_length);
    }
}

bool Server::step(Time now) {
    hub_.set_time(now);
    const bool any = sockets_->take_in();
    hub_.tick();
    sockets_->give_out(now);
    return any;
}

void Server::shut_down() {
    sockets_->close_all();
    hub_.shut_down();
}

}  // namespace service
