/*
 * Carries bytes between the client and the test through memory. A successful `connect` makes a
 * fresh `Line`, which the new socket and `line` share; an older socket keeps its own, and a
 * refused attempt leaves `line` as it was. Nothing here blocks, so the test decides when bytes, a
 * full line or the end appear.
 */
#include "peer/scripted_network.h"

#include <algorithm>

namespace peer {
namespace {

class ScriptedSocket final : public platform::Socket {
public:
    explicit ScriptedSocket(std::shared_ptr<Line> line) : line_(std::move(line)) {}

    std::optional<std::size_t> send(std::span<const std::uint8_t> bytes) override {
        // With room 3 and `breaks` set, a send of 5 bytes takes 3 and the next one fails. Without
        // `breaks` the next one takes 0.
        if (line_->room == 0 && line_->breaks) return std::nullopt;
        const auto taken = bytes.first(std::min(bytes.size(), line_->room));
        line_->room -= taken.size();
        line_->from_client.insert(line_->from_client.end(), taken.begin(), taken.end());
        return taken.size();
    }

    std::optional<std::size_t> receive(std::span<std::uint8_t> buffer) override {
        std::vector<std::uint8_t>& waiting = line_->to_client;
        if (waiting.empty() && line_->closed) return std::nullopt;
        const auto count = std::min(std::ssize(waiting), std::ssize(buffer));
        std::copy_n(waiting.begin(), count, buffer.begin());
        waiting.erase(waiting.begin(), waiting.begin() + count);
        return count;
    }

    // The end counts as readable, so that a client which polls first goes on to `receive` and
    // learns of it.
    bool readable() override { return !line_->to_client.empty() || line_->closed; }

private:
    std::shared_ptr<Line> line_;
};

}  // namespace

std::string ScriptedNetwork::resolve(const std::string& host) {
    attempts.push_back(host);
    // An unknown host gives an empty address.
    return addresses[host];
}

std::unique_ptr<platform::Socket> ScriptedNetwork::connect(
    const std::string& address, std::uint16_t port,
    std::optional<std::chrono::milliseconds> timeout) {
    attempts.push_back(address + ":" + std::to_string(port));
    timeouts.push_back(timeout);
    if (!open_ports.contains(port)) return nullptr;
    line = std::make_shared<Line>();
    return std::make_unique<ScriptedSocket>(line);
}

}  // namespace peer
