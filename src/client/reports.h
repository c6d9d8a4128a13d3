// The toasts with which the client tells the player who has come and gone. Right after a login the
// service announces everyone at once, so those are dropped for two seconds.
#pragma once

#include "client/core.h"

namespace client {

enum Report : int {
    REPORT_LOGIN = 1,
    REPORT_FRIEND_ONLINE = 2,
    REPORT_ACHIEVEMENT = 4,
    REPORT_LOGOUT = 16,
    REPORT_FRIEND_OFFLINE = 32,
};

class Reports : base::Pinned {
public:
    explicit Reports(Core& core) : core_(core) {}

    /// The mask is a sum of `Report` bits.
    void orx_message_reporting(ValueView mask);

    void show(Report kind, std::string_view text) const;
    void hide_login() { hide_login_ = 2 * platform::frames_per_second; }
    void count_down() { hide_login_ = std::max(0, hide_login_ - 1); }

private:
    Core& core_;
    int message_reporting_ = 255;
    int hide_login_ = 0;
};

}  // namespace client
