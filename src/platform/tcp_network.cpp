/*
 * Provides the network over TCP with asio. A host is first resolved to a numeric address, the only
 * form that connecting takes. A socket waits while it connects but not after that: sending and
 * receiving return at once, with 0 where they would have to wait and with no value when the
 * connection has ended or failed.
 */
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "platform/network.h"

namespace platform {
namespace {

using asio::ip::tcp;

class TcpSocket final : public Socket {
public:
    bool connect(const tcp::endpoint& peer, std::optional<std::chrono::milliseconds> timeout) {
        // Stands if the time runs out before the handler runs. A handler still pending then refers
        // to this local, so context_ must not run again after a timeout; the caller drops the
        // socket instead.
        asio::error_code error = asio::error::timed_out;
        socket_.async_connect(peer, [&error](asio::error_code result) { error = result; });
        if (timeout) {
            context_.run_for(*timeout);
        } else {
            context_.run();
        }
        if (!error) socket_.non_blocking(true, error);
        if (!error) socket_.set_option(tcp::no_delay(true), error);
        return !error;
    }

    std::optional<std::size_t> send(std::span<const std::uint8_t> bytes) override {
        asio::error_code error;
        const std::size_t count = socket_.send(asio::buffer(bytes.data(), bytes.size()), 0, error);
        return outcome(count, error);
    }

    std::optional<std::size_t> receive(std::span<std::uint8_t> buffer) override {
        return receive(buffer, 0);
    }

    bool readable() override {
        std::uint8_t byte = 0;
        // Peeking leaves the byte to be received. An empty optional also differs from 0, so a
        // connection that has ended counts as readable and the next receive tells the caller.
        return receive({&byte, 1}, tcp::socket::message_peek) != 0;
    }

private:
    static std::optional<std::size_t> outcome(std::size_t count, asio::error_code error) {
        if (error && error != asio::error::would_block) return std::nullopt;
        return count;
    }

    std::optional<std::size_t> receive(std::span<std::uint8_t> buffer, int flags) {
        asio::error_code error;
        const std::size_t count =
            socket_.receive(asio::buffer(buffer.data(), buffer.size()), flags, error);
        return outcome(count, error);
    }

    // One thread runs it. It is declared before socket_, which uses it and must be destroyed
    // first.
    asio::io_context context_{1};
    tcp::socket socket_{context_};
};

class TcpNetwork final : public Network {
public:
    std::string resolve(const std::string& host) override {
        asio::io_context context;
        asio::error_code error;
        const auto found =
            tcp::resolver(context).resolve(host, "", tcp::resolver::numeric_service, error);
        if (error || found.empty() || host.empty()) return {};
        // Only one address is tried, and a service is far likelier to listen on IPv4.
        for (const auto& entry : found) {
            if (entry.endpoint().address().is_v4()) return entry.endpoint().address().to_string();
        }
        return found.begin()->endpoint().address().to_string();
    }

    std::unique_ptr<Socket> connect(const std::string& address, std::uint16_t port,
                                    std::optional<std::chrono::milliseconds> timeout) override {
        asio::error_code error;
        const auto peer = asio::ip::make_address(address, error);
        auto socket = std::make_unique<TcpSocket>();
        if (error || !socket->connect({peer, port}, timeout)) return nullptr;
        return socket;
    }
};

}  // namespace

std::unique_ptr<Network> make_tcp_network() {
    return std::make_unique<TcpNetwork>();
}

}  // namespace platform
