/*
 * Ends and limits a connection: the first reason for closing is kept, and later ones are dropped.
 */
#include "service/peer.h"

#include <utility>

#include "base/colour.h"

namespace service {

void Peer::warn(const std::string& text) {
    if (warnings_.insert(text).second) send(wire::MSG_SERVER_ERROR, text);
}

void Peer::close(std::string reason) {
    if (!std::exchange(closed_, true)) close_reason_ = std::move(reason);
}

void Peer::refuse(std::string reason) {
    // Sent before closing, because a closed peer takes no more messages.
    send(wire::MSG_FATAL, "The service has closed the connection: " + reason + '.');
    close(std::move(reason));
}

std::string Peer::take_close_reason() {
    return std::exchange(close_reason_, {});
}

bool Peer::afford(Time now) {
    if (second_.due(now)) costly_requests_ = 0;
    // The request that exceeds the limit is itself refused, and the count starts again when
    // `second_` is due.
    if (++costly_requests_ > max_costly_requests_per_second) refuse("too many requests");
    return !closed_;
}

void Player::tell(std::string_view text) {
    send(wire::MSG_CHAT, wire::PlayerRef{wire::service_sender}, std::int32_t{base::yellow.number()},
         text);
}

}  // namespace service
