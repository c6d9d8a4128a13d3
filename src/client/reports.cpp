#include "client/reports.h"

namespace client {

void Reports::orx_message_reporting(ValueView mask) {
    if (core_.diagnostics.expect(mask.is_real(),
                                 "server_message_reporting: Expected the first argument to be a "
                                 "real, but found a string")) {
        message_reporting_ = base::truncate(mask.real());
    }
}

void Reports::show(Report kind, std::string_view text) const {
    const bool held_back = hide_login_ > 0 && kind != REPORT_ACHIEVEMENT;
    if (core_.windows && (message_reporting_ & kind) != 0 && !held_back) {
        core_.windows->orx_show_message(text);
    }
}

void Reports::hide_login() {
    hide_login_ = 2 * platform::frames_per_second;
    hidden_in_frame_ = core_.runtime.frame_number();
}

void Reports::count_down() {
    if (core_.runtime.frame_number() != hidden_in_frame_) {
        hide_login_ = std::max(0, hide_login_ - 1);
    }
}

}  // namespace client
