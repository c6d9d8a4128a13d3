// What one player does to another through the service: messages of the game's own making, and an
// administrator's kicks and bans. The service checks the rights.
#pragma once

#include <vector>

#include "client/core.h"

namespace client {

class Peers : base::Pinned {
public:
    explicit Peers(Core& core);

    /// With at most 16 values, which reach the receiver's p2p callback.
    void orx_p2p_send(std::uint8_t message_id, PlayerId receiver,
                      const std::vector<ValueView>& values = {});

    void orx_admin_kick(PlayerId player, std::string_view reason);
    /// The meaning of `term` is the service's.
    void orx_admin_ban(PlayerId player, std::string_view reason, std::int32_t term);
    void orx_admin_unban(std::string_view name);

private:
    void on_message(PlayerId sender, int message_id, int count, wire::Reader& message);
    void deliver(const Action& action) const;

    Core& core_;
};

}  // namespace client
