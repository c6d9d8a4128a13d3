// The client reports the game's version, and the service says whether there is a newer one.
// Fetching it is not supported: the operations for that end the game with an error box.
#pragma once

#include "client/core.h"

namespace client {

class Updates : base::Pinned {
public:
    explicit Updates(Core& core);

    void orx_setversion(double version) { core_.connection.send(wire::MSG_VERSION, version); }
    /// 1 when there is a newer version, 0 when not, -1 until the service has answered.
    int orx_update_check() const { return update_avaiable_; }

    void orx_update_start() const { unsupported("orx_update_start"); }
    double orx_update_progress() const { unsupported("orx_update_progress"); }
    bool orx_update_isfinished() const { unsupported("orx_update_isfinished"); }
    void orx_request_resource(int /*kind*/, int /*index*/, std::string_view /*name*/,
                              std::string_view /*extension*/) const {
        unsupported("File downloading");
    }

    /// The first call ends the game.
    void orx_update_apply();
    bool orx_update_has_updated() const;

private:
    [[noreturn]] void unsupported(std::string_view what) const;

    Core& core_;
    int update_avaiable_ = -1;
    bool update_canapply_ = true;
};

}  // namespace client
