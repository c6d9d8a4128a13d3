// The logged-in player's friends, and whether they are online. An unknown one reads as 0 or "".
#pragma once

#include "client/reports.h"
#include "client/roster.h"

namespace client {

/// Names an account, unlike a `PlayerId`, which names someone online.
using UserId = std::uint32_t;

class Friends : base::Pinned {
public:
    Friends(Core& core, const Reports& reports);

    int orx_friend_count() const { return friend_.size(); }
    UserId orx_friend_get(int n) const;
    bool orx_friend_isonline(UserId user) const;
    std::string_view orx_friend_name(UserId user) const;
    /// The callback is a `script::Result`.
    void orx_friend_send_request(ValueView name, ValueView callback);

private:
    struct Friend {
        UserId user_id = 0;
        std::string name;
        bool online = false;
    };

    Core& core_;
    Roster<UserId, Friend> friend_;
    int friendrequest_callb_ = no_script;
};

}  // namespace client
