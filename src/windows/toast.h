#pragma once

#include <deque>
#include <string>

#include "platform/runtime.h"
#include "windows/window.h"

namespace windows {

/// A line of text that slides in for five seconds. Texts that come meanwhile follow in their order.
class Toast final : public Window {
public:
    Toast(layout::Engine& engine, platform::Runtime& runtime)
        : Window(wt_message, engine, runtime.log), dialogs_(runtime.dialogs) {}

    void orx_show_message(std::string_view text);

    void count_down();
    void on_closed() override;

private:
    void present(std::string_view text);

    platform::Dialogs& dialogs_;
    int xms_waittime_ = 0;
    std::deque<std::string> xmessage_queue_;
};

}  // namespace windows
