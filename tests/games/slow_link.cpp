/*
 * Delays the traffic between a game and a service. Each connection is a line with a real socket at
 * the service's end, an `End` at the game's, and a pipe for each direction. The game's sends and
 * reads touch only the pipes; `step` moves bytes between pipes and sockets and then advances the
 * clock. Sizes and delays come from the seeded random source.
 */
#include "games/slow_link.h"

#include <algorithm>
#include <array>

namespace games {

using Bytes = std::span<const std::uint8_t>;

/// One direction of a line.
class SlowLink::Pipe {
public:
    explicit Pipe(SlowLink& link) : link_(link) {}

    /// Nothing more will be put in.
    bool closed = false;

    void put(Bytes bytes) {
        while (!bytes.empty()) {
            const int size = link_.random_.integer(1, static_cast<int>(bytes.size()));
            const auto delay = link_.random_.integer(0, link_.max_delay_);
            // Pieces leave in the order they came. If one put in at time 10 is due at 13, the next
            // waits behind it, even with a delay of 0.
            pieces_.push_back({link_.clock_.now + delay, {bytes.begin(), bytes.begin() + size}});
            bytes = bytes.subspan(size);
        }
    }

    /// What is left of the next piece, if its time has come.
    Bytes due() const {
        if (pieces_.empty() || pieces_.front().time > link_.clock_.now) return {};
        return pieces_.front().bytes;
    }

    // A piece that is read in part stays at the front with its time, so the rest is due at once.
    // This invalidates the bytes that `due` returned.
    void consume(std::size_t count) {
        std::vector<std::uint8_t>& bytes = pieces_.front().bytes;
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
        if (bytes.empty()) pieces_.pop_front();
    }

    bool has_ended() const { return closed && pieces_.empty(); }

private:
    struct Piece {
        std::int64_t time;
        std::vector<std::uint8_t> bytes;
    };

    SlowLink& link_;
    std::deque<Piece> pieces_;
};

struct SlowLink::Line {
    std::unique_ptr<platform::Socket> service;
    Pipe up;
    Pipe down;

    void carry_up() {
        std::vector<std::uint8_t> arrived;
        for (Bytes piece; !(piece = up.due()).empty(); up.consume(piece.size())) {
            arrived.insert(arrived.end(), piece.begin(), piece.end());
        }
        // The service reads between any two frames, so its socket is never full.
        if (!arrived.empty()) service->send(arrived);
    }

    void carry_down() {
        std::array<std::uint8_t, 4096> buffer;
        // An empty optional means that the service has closed the connection, and 0 that nothing
        // has arrived yet. On a close, no bytes are put in and the pipe is marked closed, which
        // ends the loop.
        while (!down.closed) {
            const std::optional<std::size_t> count = service->receive(buffer);
            if (count == 0) return;
            down.put(std::span(buffer).first(count.value_or(0)));
            down.closed = !count;
        }
    }
};

/// The game's end of a line.
class SlowLink::End final : public platform::Socket {
public:
    explicit End(Line& line) : line_(line) {}
    // Only marks the end. Bytes still in the pipe go on to the service in later steps.
    ~End() override { line_.up.closed = true; }

    std::optional<std::size_t> send(Bytes bytes) override {
        line_.up.put(bytes);
        return bytes.size();
    }

    std::optional<std::size_t> receive(std::span<std::uint8_t> buffer) override {
        // The game learns of the close only after it has read all that was held back.
        if (line_.down.has_ended()) return std::nullopt;
        const Bytes piece = line_.down.due();
        const std::size_t count = std::min(piece.size(), buffer.size());
        std::ranges::copy(piece.first(count), buffer.begin());
        if (count > 0) line_.down.consume(count);
        return count;
    }

    // The end counts as readable too, so that a game which asks first still gets to read it.
    bool readable() override { return line_.down.has_ended() || !line_.down.due().empty(); }

private:
    Line& line_;
};

SlowLink::SlowLink(std::uint64_t seed, int max_delay)
    : random_(seed, clock_), max_delay_(max_delay) {}

SlowLink::~SlowLink() = default;

void SlowLink::step() {
    for (Line& line : lines_) {
        line.carry_up();
        line.carry_down();
    }
    // Only a destroyed `End` closes the upward pipe, so no socket still refers to a line removed
    // here. Downward bytes that nobody can read any more go with it.
    lines_.remove_if([](const Line& line) { return line.up.has_ended(); });
    // Advanced last, so a piece just taken from the service with a delay of 0 or 1 can be read in
    // the next frame.
    ++clock_.now;
}

std::unique_ptr<platform::Socket> SlowLink::connect(
    const std::string& address, std::uint16_t port,
    std::optional<std::chrono::milliseconds> timeout) {
    std::unique_ptr<platform::Socket> socket = tcp_->connect(address, port, timeout);
    if (!socket) return nullptr;
    return std::make_unique<End>(lines_.emplace_back(std::move(socket), Pipe(*this), Pipe(*this)));
}

}  // namespace games
