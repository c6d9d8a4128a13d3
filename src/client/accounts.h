// Logging in and out, and registering. A login or a registration connects first if need be, and
// always ends in one call of its finish callback: a `script::Result`, `window_finish_marker` or
// `no_script`.
#pragma once

#include "client/figures.h"
#include "wire/login.h"

namespace client {

/// Besides these, a login ends with a `wire::LoginError` and a registration with a
/// `wire::RegisterStatus`.
inline constexpr int login_not_connected = 24;
inline constexpr int register_no_connection = -1;
inline constexpr int register_unanswered = -2;

class Accounts : base::Pinned {
public:
    static constexpr int answer_pending = -1;

    Accounts(Core& core, Self& self, Figures& figures, Reports& reports);

    // Each login request uses these up; a login that finds no connection leaves them for the next.
    // A token goes before a password; with neither, it is a guest's.
    void orx_login_set_username(std::string_view name) { next_login_.login_username = name; }
    void orx_login_set_password(std::string_view password) {
        next_login_.login_password = password;
    }
    void orx_login_set_token(std::string_view token) { next_login_.login_token = token; }

    /// Ends with 0 for success, and with 13 if no connection can be made or it is lost meanwhile.
    void orx_login_execute(ValueView finish_callback);
    int orx_login_errorcode() const;
    std::string orx_login_error_tostring(int code) const;
    const std::string& login_save_code() const { return login_save_code_; }

    /// 1, 0 or `answer_pending`. Asks once for each name, and again on a new connection if the
    /// answer is still out. It does not connect.
    int orx_login_player_has_account(std::string_view name);

    /// Ends with 1 for success, and with `register_no_connection` where a login ends with 13.
    void orx_register(std::string_view username, std::string_view password,
                      std::string_view password_again, std::string_view email,
                      ValueView finish_callback);
    int orx_register_errorcode() const { return register_status_; }
    std::string orx_register_error_tostring(int code) const;

    /// Destroys the figures, unless their object is number 0, and sends the logout, with all that
    /// waits, at once.
    void orx_logout();
    /// The status that came with the last kick.
    int orx_status() const { return statuscode_; }

private:
    struct Credentials {
        std::string login_username;
        std::string login_password;
        std::string login_token;
    };

    void Xandor_login_execute(const Credentials& login);
    bool send_login(const Credentials& login);
    void fail_login(wire::LoginError error);
    void Xandor_logout();
    void finish_registration(int status);
    void finish(int callback, void (Windows::*handler)(int), int code) const;

    void on_login_result(wire::LoginStatus status, wire::Reader& message);
    void listen_to_connection();
    void listen_to_messages();

    Core& core_;
    Self& self_;
    Figures& figures_;
    Reports& reports_;
    Credentials next_login_;
    /// A login that leaves once the service has accepted the connection.
    std::optional<Credentials> waiting_login_;
    bool logging_in_ = false;
    bool registering_ = false;
    int login_finish_script_ = no_script;
    int register_finish_script_ = no_script;
    int login_error_ = 0;
    int register_status_ = register_unanswered;
    int statuscode_ = 1;
    std::string login_save_code_;
    base::TextMap<int> login_accounts_;
};

}  // namespace client
