/*
 * Runs the login form, from checking the typed name to telling the opener how it ended. A press or
 * a submit enters XHandler_login, which sends the login at once if it knows whether the name has
 * an account, and otherwise leaves the name to check_account, which asks again in every frame. The
 * result comes back through XHandler_login_callback, which closes the window or shows the error.
 * The state in attempt_ ties these together and keeps a second press from starting another login.
 */
#include "windows/login_window.h"

#include <utility>

namespace windows {
namespace {

using wire::LoginError;

constexpr std::string_view username_box = "login.username";
constexpr std::string_view password_box = "login.password";
constexpr std::string_view error_label = "login.error";

constexpr int no_connection = static_cast<int>(LoginError::no_connection);

}  // namespace

void LoginWindow::orx_show_login() {
    show();
    select(username_box);
    const platform::Instance* caller = client_.runtime.stage.current();
    xls_from_object_ = caller ? caller->id() : platform::InstanceId::none;
}

void LoginWindow::orx_show_set_allowguest(base::ValueView allow) {
    if (client_.diagnostics.expect(
            allow.is_real(), "orx_show_set_allowguest expects the first parameter to be a real")) {
        ls_allow_guest_ = base::is_true(allow.real());
    }
}

// Gives 1 for a name with an account. The name registered last is answered here, ahead of whatever
// the client holds for it.
int LoginWindow::has_account(std::string_view name) {
    if (!name.empty() && name == registered_name_) return 1;
    return client_.accounts.orx_login_player_has_account(name);
}

void LoginWindow::check_account() {
    const bool awaiting = attempt_ == Attempt::awaiting_answer || attempt_ == Attempt::connecting;
    // The callback sets attempt_ to none, so the name check below may go on but no login follows
    // from it.
    if (awaiting && !client_.connection.is_open()) XHandler_login_callback(no_connection);
    if (xls_username_get_.empty()) return;
    const int answer = has_account(xls_username_get_);
    if (answer == client::Accounts::answer_pending) return;

    // The name stays stored on this return, so the switch is tried again in the next frame, until
    // neither element is in a transition.
    for (const auto* switched : {element("login.guest"), element(password_box)}) {
        if (!switched || switched->is_tweening()) return;
    }
    // With answer 0, guests allowed gives on_special and guests refused gives on_unspecial; answer
    // 1 gives on_unspecial either way.
    perform(answer == 1 || !ls_allow_guest_ ? State::on_unspecial : State::on_special);
    xls_username_get_.clear();
    // The attempt has to be none before the call, since XHandler_login returns at once during any
    // other.
    if (std::exchange(attempt_, Attempt::none) == Attempt::connecting) XHandler_login();
}

void LoginWindow::name_changed(std::string_view name) {
    xls_username_get_ = name;
    // The player has not asked to log in under this name.
    if (attempt_ == Attempt::connecting) attempt_ = Attempt::awaiting_answer;
}

void LoginWindow::XHandler_login() {
    if (attempt_ == Attempt::refused && !client_.connection.is_open()) attempt_ = Attempt::none;
    if (attempt_ != Attempt::none) return;
    attempt_ = Attempt::made;
    if (auto* label = element(error_label)) label->text.clear();
    const layout::Element* name = element(username_box);
    const layout::Element* password = element(password_box);
    if (!name || !password) return;

    // Read before orx_connect, as afterwards a new connection looks the same as an old one.
    const bool was_connected = client_.connection.is_open();
    client_.connection.orx_connect();
    if (!client_.connection.is_open()) return XHandler_login_callback(no_connection);

    const int answer = has_account(name->text);
    if (answer == client::Accounts::answer_pending) {
        attempt_ = was_connected ? Attempt::awaiting_answer : Attempt::connecting;
        xls_username_get_ = name->text;
        return;
    }
    // Whether or not a login goes out now, the client holds the name from here on.
    client_.accounts.orx_login_set_username(name->text);
    // A guest login goes out without setting the password from the box.
    if (answer == 1) client_.accounts.orx_login_set_password(password->text);
    if (answer == 1 || ls_allow_guest_) {
        client_.accounts.orx_login_execute(client::window_finish_marker);
    } else {
        // XOrx_login_error is called directly here, because the callback would set the attempt
        // back to none.
        attempt_ = Attempt::refused;
        XOrx_login_error("You must login with an account.", true);
    }
}

void LoginWindow::XHandler_login_callback(int code) {
    attempt_ = Attempt::none;
    const auto is = [code](LoginError error) { return code == static_cast<int>(error); };
    if (is(LoginError::none)) return close();
    XOrx_login_error(client_.accounts.orx_login_error_tostring(code),
                     is(LoginError::password_required) || is(LoginError::wrong_password));
}

void LoginWindow::XOrx_login_error(std::string_view text, bool select_password) {
    if (!set_text(error_label, text)) {
        client_.runtime.dialogs.error("Could not find login.error element");
    }
    select(select_password ? password_box : username_box);
    perform(State::on_error);
}

// The base goes first, so that the opener's event already finds the window closed. The opener is
// kept by id and looked up now; if it is not found, no event is sent.
void LoginWindow::on_closed() {
    Window::on_closed();
    xrs_from_ls_ = false;
    platform::Stage& stage = client_.runtime.stage;
    if (platform::Instance* opener = stage.find(xls_from_object_)) {
        const bool logged_in = client_.connection.orx_info_isloggedin();
        stage.user_event(*opener, logged_in ? logged_in_notice : not_logged_in_notice);
    }
}

void LoginWindow::make_way() {
    perform(State::on_extrawindow);
    xrs_from_ls_ = true;
}

// Does nothing unless make_way came before, so callers need not check.
void LoginWindow::come_back() {
    if (std::exchange(xrs_from_ls_, false)) perform(State::on_unextrawindow);
}

// The boxes are filled first because XHandler_login reads the name and password from them. Setting
// registered_name_ makes has_account answer 1 at once, and an attempt left from before would block
// the login.
void LoginWindow::log_in_new_account(std::string_view name, std::string_view password) {
    come_back();
    set_text(username_box, name);
    set_text(password_box, password);
    xls_username_get_ = registered_name_ = name;
    attempt_ = Attempt::none;
    XHandler_login();
    client_.runtime.input.typed_text.clear();
}

}  // namespace windows
