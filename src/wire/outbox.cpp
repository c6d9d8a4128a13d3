/*
 * Assembles one message at a time in `message_` and queues finished frames in `send_buffer_`. A
 * message starts with `Xandor_preparesend`, takes its fields, and ends with `Xandor_send` or
 * `Xandor_sendspecial`. Definitions of new indexes go straight to `send_buffer_` while the message
 * is still being built, so that the peer reads them before the index is used.
 */
#include "wire/outbox.h"

namespace wire {
namespace {

constexpr std::size_t usual_message_size = 512;

}  // namespace

Outbox::Outbox(std::size_t max_names) : max_names_(max_names) {
    message_.reserve(usual_message_size);
}

Writer& Outbox::Xandor_preparesend() {
    message_.clear();
    return message_;
}

void Outbox::Xandor_writevariable(CacheKind kind, std::string_view name, base::ValueView value,
                                  double precision) {
    const SendType type = XOrx_ve_getBestWayToSend(value, precision);
    if (XOrx_cache_variable_write(kind, name, type)) {
        XOrx_ve_writeValue(message_, value, type);
    } else {
        write_uncached(name, value);
    }
}

void Outbox::relay_variable(CacheKind kind, const Variable& variable) {
    if (XOrx_cache_variable_write(kind, variable.name, variable.type)) {
        // The bytes go on as they arrived, which is right only because the index was looked up for
        // the same type.
        message_.bytes(variable.packed);
    } else {
        write_uncached(variable.name, variable.value);
    }
}

void Outbox::XOrx_cache_player_write(PlayerId player) {
    const CacheEntry entry = player_send_cache_.use(player);
    if (entry.is_new) {
        write_frame_head(send_buffer_, MSG_PLAYER_CACHE, 1 + sizeof player);
        send_buffer_.u8(entry.index).s64(player);
    }
    message_.u8(entry.index);
}

bool Outbox::Xandor_send(MessageId id) {
    const Bytes payload = message_.written();
    // Definitions queued for a refused message stay, so the peer keeps in step with the send
    // caches.
    if (!message_.ok() || payload.size() > max_payload_size) return false;
    write_frame_head(send_buffer_, id, payload.size());
    send_buffer_.bytes(payload);
    return true;
}

void Outbox::Xandor_sendspecial(MessageId id) {
    send_buffer_.u16(message_.written().size() + 1).u8(id).bytes(message_.written());
}

bool Outbox::XOrx_cache_variable_write(CacheKind kind, std::string_view name, SendType type) {
    // Checked before the cache is asked, so that no index is assigned without its definition being
    // sent.
    if (name.size() > max_text_size) return false;
    const CacheEntry entry = variable_send_cache_[kind].use(name, type, max_names_);
    if (entry.index == 0) return false;
    if (entry.is_new) {
        // Beside the name there are the index, the type and two bytes that come with the string:
        // "score" makes 9.
        write_frame_head(send_buffer_, static_cast<MessageId>(MSG_NAME_CACHE + int{kind}),
                         name.size() + 4);
        send_buffer_.u8(entry.index).Xandor_writestring(name).u8(static_cast<std::uint8_t>(type));
    }
    message_.u8(entry.index);
    return true;
}

void Outbox::write_uncached(std::string_view name, base::ValueView value) {
    // The marker also settles the type, so none is sent; `Dictionary::read_variable` assumes the
    // same two.
    message_.u8(value.is_real() ? uncached_real : uncached_text).Xandor_writestring(name);
    XOrx_ve_writeValue(message_, value, value.is_real() ? SendType::f64 : SendType::long_text);
}

}  // namespace wire
