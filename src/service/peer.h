// A `Peer` is one connection, without its socket, and a `Player` is a login on it. Closing only
// marks a peer, so any handler may do it at any time; the hub clears up in its next tick.
#pragma once

#include <memory>
#include <set>

#include "service/bounds.h"
#include "service/timing.h"
#include "service/variables.h"
#include "wire/motion.h"
#include "wire/outbox.h"

namespace service {

struct Player;

class Peer : base::Pinned {
public:
    Peer(std::string from, Time now) : address(std::move(from)), connected_at(now) {}

    const std::string address;
    const Time connected_at;
    wire::FrameSplitter incoming;
    wire::Dictionary dictionary;
    wire::Outbox outbox{max_cached_names};

    /// Its connection request was good.
    bool accepted = false;
    std::unique_ptr<Player> player;

    // A client does not send these again after a new login.
    wire::Motion motion;
    bool team_only = false;

    std::optional<Time> pinged_at;
    std::chrono::milliseconds round_trip{};

    template <class... Fields>
    void send(wire::MessageId id, const Fields&... fields) {
        if (takes_more()) outbox.send(id, fields...);
    }
    /// False once it is closed, which a full backlog brings about here.
    bool takes_more() {
        if (outbox.pending().size() > max_backlog) close("it has stopped reading");
        return !closed_;
    }
    /// Shows the player an error, but each text only once.
    void warn(const std::string& text);

    /// What was sent so far still leaves. The reason is for the log.
    void close(std::string reason);
    /// Closes, and ends the player's game with the reason.
    void refuse(std::string reason);
    bool is_closed() const { return closed_; }
    /// The reason for closing, once.
    std::string take_close_reason();

    /// Counts a costly request. False, and the peer is refused, when they come too fast.
    bool afford(Time now);

private:
    bool closed_ = false;
    std::string close_reason_;
    std::set<std::string> warnings_;
    Interval second_{std::chrono::seconds(1)};
    int costly_requests_ = 0;
};

using SessionId = std::uint16_t;
inline constexpr SessionId lobby = 0;

/// The precision at which the service sends the values that it holds.
inline constexpr double exact = 0;

struct Player {
    Peer& peer;
    /// The account's id, unless it is a guest.
    wire::PlayerId id = 0;
    std::string name;
    bool guest = false;
    bool admin = false;
    /// Below `max_players`, and no other player's. It decides the range of sync numbers.
    std::size_t slot = 0;
    /// Nothing while it passes from one to the next.
    std::optional<SessionId> session;
    /// Nothing until the client has named one.
    std::optional<double> room;
    Variables variables{player_variable_budget};
    Variables save{0};

    /// Sends nothing once the logout has begun.
    template <class... Fields>
    void send(wire::MessageId message, const Fields&... fields) {
        if (peer.player) peer.send(message, fields...);
    }
    /// A chat line from the service.
    void tell(std::string_view text);

    wire::PlayerRef ref() const { return {id}; }
};

}  // namespace service
