/*
 * Shows one text at a time and queues the rest. When count_down reaches 0 it starts the closing
 * transition, and on_closed then presents the next text instead of closing.
 */
#include "windows/toast.h"

namespace windows {
namespace {

constexpr int display_frames = 5 * platform::frames_per_second;

}  // namespace

void Toast::orx_show_message(std::string_view text) {
    load();
    if (xmessage_queue_.empty() && (xms_waittime_ == 0 || !is_open())) {
        present(text);
    } else {
        xmessage_queue_.emplace_back(text);
    }
}

void Toast::present(std::string_view text) {
    if (!set_text("message.title", text)) {
        dialogs_.fatal_error("Message screen needs a 'message.title'-element to function properly");
    }
    xms_waittime_ = display_frames;
    show();
}

void Toast::count_down() {
    if (!is_open() || xms_waittime_ <= 0) return;
    if (--xms_waittime_ == 0) close();
}

void Toast::on_closed() {
    if (xmessage_queue_.empty()) return Window::on_closed();
    present(xmessage_queue_.front());
    // Popped only after present, which reads the text through a view into the queue.
    xmessage_queue_.pop_front();
}

}  // namespace windows
