// The sending half of a connection: one message at a time is composed, then framed behind those
// that wait for the socket. Cache definitions that a message needs are framed ahead of it. A new
// connection needs a new outbox.
#pragma once

#include <concepts>
#include <limits>

#include "base/pinned.h"
#include "wire/dictionary.h"

namespace wire {

/// Fields for `Outbox::send` that go through the caches.
struct PlayerRef {
    PlayerId id = 0;
};

struct Record {
    CacheKind kind{};
    std::string_view name;
    base::ValueView value;
    double precision = default_prec;
};

/// A variable that was received and goes on as it came.
struct Relayed {
    CacheKind kind{};
    const Variable& variable;
};

class Outbox : base::Pinned {
public:
    /// Each variable cache remembers at most `max_names` names; later ones are always spelt out.
    explicit Outbox(std::size_t max_names = std::numeric_limits<std::size_t>::max());

    /// Composes and frames a message. A number travels in the width of its type:
    /// `send(MSG_CHAT, std::uint32_t{colour}, text)`. False as for `Xandor_send`.
    template <class... Fields>
    bool send(MessageId id, const Fields&... fields) {
        Xandor_preparesend();
        (add(fields), ...);
        return Xandor_send(id);
    }

    /// Starts a message, whose fields go to the writer and to the operations below.
    Writer& Xandor_preparesend();
    void Xandor_writevariable(CacheKind kind, std::string_view name, base::ValueView value,
                              double precision = default_prec);
    void relay_variable(CacheKind kind, const Variable& variable);
    void XOrx_cache_player_write(PlayerId player);
    /// Frames the message. False, and it is dropped, when a text in it was too long.
    bool Xandor_send(MessageId id);
    /// Frames the message as the connection request is framed.
    void Xandor_sendspecial(MessageId id);

    /// What waits for the socket.
    Bytes pending() const { return send_buffer_.written(); }
    /// The socket has taken the first `count` pending bytes.
    void consume(std::size_t count) { send_buffer_.drop_front(count); }

private:
    /// Writes the index, unless the record must go uncached.
    bool XOrx_cache_variable_write(CacheKind kind, std::string_view name, SendType type);
    void write_uncached(std::string_view name, base::ValueView value);

    template <class Number>
        requires std::integral<Number> || std::is_enum_v<Number>
    void add(Number number) {
        message_.little_endian(static_cast<std::uint64_t>(number), sizeof number);
    }
    void add(float number) { message_.f32(number); }
    void add(double number) { message_.f64(number); }
    void add(std::string_view text) { message_.Xandor_writestring(text); }
    void add(Bytes bytes) { message_.bytes(bytes); }
    void add(PlayerRef player) { XOrx_cache_player_write(player.id); }
    void add(const Record& record) {
        Xandor_writevariable(record.kind, record.name, record.value, record.precision);
    }
    void add(const Relayed& relayed) { relay_variable(relayed.kind, relayed.variable); }

    Writer message_;
    Writer send_buffer_;
    std::size_t max_names_;
    std::array<VariableCache, cache_kinds> variable_send_cache_;
    PlayerCache player_send_cache_;
};

}  // namespace wire
