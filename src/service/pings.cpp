#include "service/pings.h"

#include <algorithm>

namespace service {

void Pings::on_answer(Peer& peer) const {
    if (peer.pinged_at) peer.round_trip = context_.now - *peer.pinged_at;
    peer.pinged_at.reset();
}

void Pings::tick() {
    if (!interval_.due(context_.now)) return;
    for (Peer& peer : context_.peers) {
        if (!peer.accepted || peer.pinged_at) continue;
        peer.pinged_at = context_.now;
        // Nine bits of 3 ms each, of which the highest chooses the message.
        const auto steps = std::min<std::int64_t>(peer.round_trip.count() / 3, 511);
        peer.send(steps > 255 ? wire::MSG_PING_LONG : wire::MSG_PING,
                  static_cast<std::uint8_t>(steps));
    }
}

}  // namespace service
