// Plays the input against the service as three logged-in connections, of which the first is an
// administrator's. Each step of the input is a control byte, a message id, a length and a payload.
// Besides the sanitizers' findings, it stops when the service tells a client of a player twice, or
// of an instance that the client already has.

#include <cstdlib>
#include <set>

#include "local_service/bot.h"
#include "service/hub.h"
#include "wire/sync_record.h"

namespace {

using namespace wire;

void require(bool holds) {
    if (!holds) std::abort();
}

const service::Setup& setup() {
    static const service::Setup shared{.config = service::parse_config(R"({
            "allow_guests": true, "player_storage_limit": 100, "game_storage_limit": 100,
            "highscore_lists": [{"id": 1, "title": "List"}],
            "achievements": [{"id": 1, "name": "a", "text": "A"}],
            "statistics": [{"id": 1, "name": "s", "text": "S"}]})"),
                                       .hashing = service::Hashing::cheapest()};
    return shared;
}

class Connection {
public:
    Connection(service::Hub& hub, const std::string& name) : hub_(hub), peer_(*hub.connect(name)) {
        send_connection_request(outbox_, setup().config.shared);
        support::write_registration(outbox_, name);
        flush();
        hub.tick();
        support::write_login(outbox_, name);
        flush();
        hub.tick();
    }
    ~Connection() { hub_.disconnect(peer_); }

    service::Peer& peer() { return peer_; }

    void send(MessageId id, Bytes payload) {
        outbox_.send(id, payload);
        flush();
    }

    void check_what_came() {
        incoming_.append(peer_.outbox.pending());
        peer_.outbox.consume(peer_.outbox.pending().size());
        while (const auto frame = incoming_.next()) {
            Reader message(frame->payload);
            check(frame->id, message);
            require(message.ok());
        }
        require(incoming_.pending() == 0);
    }

    /// For when it may have given up an instance, which the service does not confirm.
    void forget_instances() { instances_.clear(); }

private:
    void flush() {
        hub_.receive(peer_, outbox_.pending());
        outbox_.consume(outbox_.pending().size());
    }

    void check(MessageId id, Reader& message) {
        const auto type = sync_type_of(id);
        if (is_definition(id)) {
            dictionary_.define(id, message);
        } else if (id == MSG_PLAYER_ID) {
            players_.clear();
            instances_.clear();
        } else if (id == MSG_PLAYER_PRESENCE) {
            const bool leaves = message.u8() % 2 == 1;
            const PlayerId player = dictionary_.XOrx_cache_player_read(message);
            require(leaves ? players_.erase(player) == 1 : players_.insert(player).second);
        } else if (id == MSG_INSTANCE_DESTROY) {
            instances_.erase(message.u16());
        } else if (type) {
            message.u8();
            if (type->kind != SyncKind::once) require(instances_.insert(message.u16()).second);
            for (int left = read_sync_head(message).variable_count; left > 0; --left) {
                dictionary_.read_variable(message, CACHE_SYNC_VAR);
            }
        }
    }

    service::Hub& hub_;
    service::Peer& peer_;
    Outbox outbox_;
    FrameSplitter incoming_;
    Dictionary dictionary_;
    std::set<PlayerId> players_;
    std::set<std::uint16_t> instances_;
};

// The control byte: bits 0 and 1 choose the connection, and these say what else happens.
constexpr int unframed = 4;
constexpr int a_minute_passes = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    service::Hub hub(setup());
    service::Time now;
    const std::array<std::string, 3> names = {"Anna", "Bert", "Cleo"};
    std::array<std::optional<Connection>, 3> connections;

    for (Reader input({data, size}); !input.rest().empty();) {
        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (!connections[i] || connections[i]->peer().is_closed()) {
                connections[i].emplace(hub, names[i]);
            }
            connections[i]->check_what_came();
        }
        if (const auto& first = connections[0]->peer().player) first->admin = true;

        const int control = input.u8();
        const MessageId id{input.u8()};
        const Bytes payload = input.bytes(input.u8());
        Connection& sender = *connections[(control & 3) % connections.size()];
        // After unframed bytes, any message may become the end of another.
        if (control & unframed || sender.peer().incoming.pending() > 0 ||
            id == MSG_INSTANCE_DESTROY || sync_type_of(id)) {
            sender.forget_instances();
        }
        if (control & unframed) {
            hub.receive(sender.peer(), payload);
        } else {
            sender.send(id, payload);
        }
        hub.set_time(now += std::chrono::milliseconds(control & a_minute_passes ? 60'000 : 10));
        hub.tick();
    }
    hub.shut_down();
    return 0;
}
