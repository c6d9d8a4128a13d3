// While a name is typed, the window asks whether it has an account, and shows the password box or,
// where guests are allowed, the guest label. Once it has closed, the instance that opened it is
// told by a user event whether the player is logged in.
#pragma once

#include <string>

#include "client/client.h"
#include "windows/window.h"

namespace windows {

/// The user events that the opener may get.
inline constexpr int not_logged_in_notice = 14;
inline constexpr int logged_in_notice = 15;

class LoginWindow final : public Window {
public:
    LoginWindow(layout::Engine& engine, client::Client& client)
        : Window(wt_login, engine, client.runtime.log), client_(client) {}

    /// The instance whose event is running is the opener.
    void orx_show_login();
    void orx_show_set_allowguest(base::ValueView allow);

    /// In every frame, open or not.
    void check_account();
    void name_changed(std::string_view name);
    void XHandler_login();
    void XHandler_login_callback(int code);
    void on_closed() override;

    /// Moves out of the way of the register window, and back.
    void make_way();
    void come_back();
    bool is_making_way() const { return xrs_from_ls_; }
    /// Fills in an account that was just registered, and logs in with it.
    void log_in_new_account(std::string_view name, std::string_view password);

private:
    /// While there is an attempt, a further press starts none.
    enum class Attempt {
        none,
        /// Ends with the has-account answer; the player presses again.
        awaiting_answer,
        /// Had to connect first, and goes on by itself with the has-account answer.
        connecting,
        /// Ends with the login result, or with the check of a changed name.
        made,
        /// Refused for want of an account, without a request. Ends with the check of a changed
        /// name, which needs a connection: without one, the next press is an attempt again.
        refused,
    };

    int has_account(std::string_view name);
    void XOrx_login_error(std::string_view text, bool select_password);

    client::Client& client_;
    bool ls_allow_guest_ = true;
    Attempt attempt_ = Attempt::none;
    /// The name that waits for the account check.
    std::string xls_username_get_;
    /// The client may still hold the answer from before this name was registered.
    std::string registered_name_;
    platform::InstanceId xls_from_object_ = platform::InstanceId::none;
    bool xrs_from_ls_ = false;
};

}  // namespace windows
