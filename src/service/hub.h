// The whole service but for its sockets and its clock: bytes go in through `receive` and come out
// in each peer's outbox. It hands every message to the part that it concerns, and puts a login and
// a logout together from what each part has to do for them.
#pragma once

#include "service/blocks.h"
#include "service/friends.h"
#include "service/gate.h"
#include "service/moderation.h"
#include "service/pings.h"
#include "service/progress.h"
#include "service/saver.h"
#include "service/sessions.h"
#include "service/storage.h"

namespace service {

struct Setup {
    Config config = parse_config();
    /// Empty keeps the data in memory.
    std::filesystem::path data_file;
    Hashing hashing;
    Log log = [](std::string_view) {};
};

/// What the service holds at a moment.
struct Census {
    std::size_t connections = 0;
    std::size_t players = 0;
    std::size_t unsaved_rows = 0;
    std::vector<std::uint16_t> instances;
};

class Hub : base::Pinned {
public:
    /// Throws `base::FileError`.
    explicit Hub(const Setup& setup);

    /// Must not go backwards.
    void set_time(Time now) { context_.now = now; }

    /// Null when there are too many connections. The peer lasts until `disconnect`.
    Peer* connect(const std::string& address);
    void receive(Peer& peer, wire::Bytes bytes);
    void disconnect(Peer& peer);

    /// Does what waits for time to pass, and logs out the peers that were closed.
    void tick();
    /// Logs everybody out and saves. Throws `base::FileError` if that fails.
    void shut_down();

    Census census() const;

private:
    void on_connection_request(Peer& peer, Message& message);
    void on_message(Peer& peer, Message& message);
    void on_player_message(Player& player, Message& message);
    void on_version(Peer& peer, Message& message) const;

    void log_in(Peer& peer, const std::string& name, const Account* account);
    void log_out(Peer& peer);
    void clear_up(Peer& peer);

    Context context_;
    Hasher hasher_;
    Accounts accounts_{context_.database};
    Highscores highscores_{context_, accounts_};
    Gate gate_{context_, accounts_, highscores_, hasher_, std::bind_front(&Hub::log_in, this)};
    Presence presence_{context_};
    Instances instances_{context_};
    Sessions sessions_{context_, presence_, instances_};
    Storage storage_{context_};
    Progress progress_{context_};
    Friends friends_{context_, accounts_};
    Blocks blocks_{context_};
    Moderation moderation_{context_, accounts_};
    Pings pings_{context_};
    Saver saver_{context_};
    /// Beyond every account's id, which friend lists carry in 32 bits.
    wire::PlayerId last_guest_id_ = wire::PlayerId{1} << 32;
};

}  // namespace service
