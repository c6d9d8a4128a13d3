// The game sessions that the service lists, and the versus match of the current one.
#pragma once

#include "client/instance_sync.h"
#include "client/players.h"

namespace client {

class Sessions : base::Pinned {
public:
    explicit Sessions(Core& core);

    void orx_session_create(std::uint8_t type) { orx_session_create_ext(type, ""); }
    void orx_session_create_ext(std::uint8_t type, std::string_view tag);
    void orx_session_join(std::uint16_t id);
    int orx_session_current_id() const { return session_id_; }

    int orx_session_count() const { return static_cast<int>(sessionList_.size()); }
    /// -1 beyond the last.
    std::int64_t orx_session_id(int n) const;
    bool orx_session_exists(std::int64_t id) const { return with_id(id) != nullptr; }
    /// `k` is a session's id or, failing that, its place in the list; -1 or "" for neither.
    int orx_session_player_count(std::int64_t k) const;
    int orx_session_type(std::int64_t k) const;
    std::string_view orx_session_tag(std::int64_t k) const;

private:
    struct Session {
        std::int64_t id = 0;
        int type = 0;
        int players = 0;
        std::string tag;
    };

    const Session* with_id(std::int64_t id) const;
    const Session* at(std::int64_t place) const;
    const Session* xOrx_session_find(std::int64_t k) const;
    void on_list(std::uint8_t count, wire::Reader& message);

    Core& core_;
    std::vector<Session> sessionList_;
    int session_id_ = 0;
};

class Versus : base::Pinned {
public:
    /// The end of a match makes the client forget the players and the synced instances.
    Versus(Core& core, Players& players, InstanceSync& instances);

    bool orx_vs_ready() const { return vs_ready_; }
    int orx_vs_time() const { return vs_time_; }
    void orx_vs_end() { core_.connection.send(wire::MSG_VS_END); }

private:
    Core& core_;
    bool vs_ready_ = false;
    int vs_time_ = 0;
};

}  // namespace client
