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
    void hide_login();
    /// Once a frame, from the frame after `hide_login`.
    void count_down();

private:
    Core& core_;
    int message_reporting_ = 255;
    int hide_login_ = 0;
    std::int64_t hidden_in_frame_ = -1;
};

}  // namespace client
