#include "windows/toast.h"

namespace windows {
namespace {

constexpr int display_frames = 5 * platform::frames_per_second;

}  // namespace

void Toast::orx_show_message(std::string_view text) {
    load();
    if (queue_.empty() && (frames_left_ == 0 || !is_open())) {
        present(text);
    } else {
        queue_.emplace_back(text);
    }
}

void Toast::present(std::string_view text) {
    if (!set_text("message.title", text)) {
        dialogs_.fatal_error("Message screen needs a 'message.title'-element to function properly");
    }
    frames_left_ = display_frames;
    show();
}

void Toast::count_down() {
    if (is_open() && frames_left_ > 0 && --frames_left_ == 0) close();
}

void Toast::on_closed() {
    if (queue_.empty()) return Window::on_closed();
    present(queue_.front());
    queue_.pop_front();
}

}  // namespace windows
