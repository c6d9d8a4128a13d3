// Opened from the login window, a successful registration goes back there and logs in; opened by
// itself, it ends with a toast. The service does all the checking.
#pragma once

#include <string>

#include "windows/login_window.h"
#include "windows/toast.h"

namespace windows {

class RegisterWindow final : public Window {
public:
    RegisterWindow(layout::Engine& engine, client::Client& client, LoginWindow& login, Toast& toast)
        : Window(wt_register, engine, client.runtime.log),
          client_(client),
          login_(login),
          toast_(toast) {}

    void orx_show_register();
    void show_over_login();
    void dismiss();

    void XHandler_register();
    void XHandler_register_callback(int code);

private:
    struct Account {
        std::string xrs_username;
        std::string xrs_password;
    };

    void show_refusal(int code);

    client::Client& client_;
    LoginWindow& login_;
    Toast& toast_;
    /// Set while an attempt is under way, for the login that follows a success.
    std::optional<Account> attempt_;
};

}  // namespace windows
