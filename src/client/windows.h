#pragma once

#include <string_view>

#include "base/pinned.h"

namespace client {

/// As a finish callback, sends the result of a login or a registration to the windows.
inline constexpr int window_finish_marker = -5;

/// What the client asks of the built-in windows, which are built on top of it.
class Windows : base::Pinned {
public:
    virtual ~Windows() = default;

    /// First thing in every frame.
    virtual void XWindow_totalstep() = 0;
    /// In every world pass, over the chat box.
    virtual void XWindow_totaldraw() = 0;
    /// The text may hold anything that a peer or the service sent.
    virtual void orx_show_message(std::string_view text) = 0;
    virtual void XHandler_login_callback(int code) = 0;
    virtual void XHandler_register_callback(int code) = 0;
};

}  // namespace client
