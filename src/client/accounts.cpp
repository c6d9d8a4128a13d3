/*
 * Runs logins, registrations and logouts over the shared connection and hands each result to a
 * script or a window. A request notes its callback and connects; a login may then have to wait
 * until the connection is accepted. Replies and failures alike store a code and raise an action,
 * and the handlers set up in the constructor turn that action into the callback. The two flags for
 * requests under way tell the listener for a lost connection what it still has to end.
 */
#include "client/accounts.h"

#include <utility>

#include "base/utf8.h"

namespace client {
namespace {

using wire::LoginError;
using wire::RegisterStatus;

// The constructor takes enumerators and plain integers alike, so that one table can hold both
// `register_no_connection` and the values of `RegisterStatus`.
struct CodeText {
    constexpr CodeText(auto named_code, std::string_view code_text)
        : code(static_cast<int>(named_code)), text(code_text) {}

    int code;
    std::string_view text;
};

constexpr std::string_view no_connection_text = "Could not connect to server";
constexpr std::string_view invalid_characters_text = "Username contains invalid characters";

// `banned_from_service` has no row, because its text contains the web address from the settings;
// `orx_login_error_tostring` builds it.
constexpr CodeText login_texts[] = {
    {LoginError::none, "Server is not responding to login request. Please try again."},
    {LoginError::password_required, "A password is required when logging in to an account!"},
    {LoginError::no_such_account,
     "You can't login with a password when the account doesn't exists. Please register first!"},
    {LoginError::wrong_password, "Wrong password!"},
    {LoginError::service_full, "Server full: there's too many people playing!"},
    {LoginError::name_logged_in, "You can't login twice with the same name!"},
    {LoginError::already_logged_in, "You're already logged in! (Please contact the developer)"},
    {LoginError::banned_from_game,
     "You have been banned from this game! (contact admin/developer for more info)"},
    {LoginError::invalid_characters, invalid_characters_text},
    {LoginError::name_in_highscores, "The username has already been used in the highscores"},
    {LoginError::no_connection, no_connection_text},
};

constexpr CodeText register_texts[] = {
    {register_no_connection, no_connection_text},
    {RegisterStatus::success, "Registration succesful"},
    {RegisterStatus::passwords_differ, "The passwords aren't the same"},
    {RegisterStatus::invalid_email, "E-Mail is not valid"},
    {RegisterStatus::name_taken, "Username has already been taken"},
    {RegisterStatus::email_taken, "E-Mail has already been taken"},
    {RegisterStatus::name_too_short, "Username needs to be at least 4 characters"},
    {RegisterStatus::password_too_short, "Password needs to be at least 6 characters"},
    {RegisterStatus::invalid_characters, invalid_characters_text},
    {RegisterStatus::too_many_accounts,
     "You cannot register more than 5 accounts on the same IP-address"},
};

// A code without a row still gets a text: `register_unanswered` reads "Unknown errorcode -2".
std::string text_of(std::span<const CodeText> texts, int code) {
    const auto found = std::ranges::find(texts, code, &CodeText::code);
    return found == texts.end() ? join("Unknown errorcode ", code) : std::string(found->text);
}

}  // namespace

Accounts::Accounts(Core& core, Self& self, Figures& figures, Reports& reports)
    : core_(core), self_(self), figures_(figures), reports_(reports) {
    listen_to_connection();
    listen_to_messages();

    Actions& actions = core.actions;
    actions.on(ACTION_LOGIN_DONE, [this](const Action& action) {
        // Only a login that the client itself gave up on brings its code along.
        const int code = action.values.empty() ? orx_login_errorcode() : action.whole(0);
        finish(login_finish_script_, &Windows::XHandler_login_callback, code);
    });
    actions.on(ACTION_REGISTER_DONE, [this](const Action&) {
        finish(register_finish_script_, &Windows::XHandler_register_callback, register_status_);
    });
    actions.on(ACTION_KICKED, [this](const Action& action) {
        core_.callbacks.script_kick(action.value(0).to_text());
    });
    actions.on(ACTION_AUTH_TOKEN, [this](const Action& action) {
        core_.callbacks.script_auth_token(action.value(0).to_text());
    });
}

void Accounts::listen_to_connection() {
    Connection& connection = core_.connection;
    connection.replaced.listen([this] {
        figures_.destroy_all();
        core_.logged_out.raise();
    });
    connection.opened.listen([this] {
        // A question still pending may have been lost with the previous connection, so it is asked
        // again. Names already answered keep their answer.
        for (const auto& [name, answer] : login_accounts_) {
            if (answer == answer_pending) core_.connection.send(wire::MSG_HAS_ACCOUNT, name);
        }
    });
    connection.accepted.listen([this] {
        // The login is taken out into a local first. `Xandor_login_execute` resets
        // `waiting_login_`, which would otherwise destroy the credentials it is reading.
        if (const auto login = std::exchange(waiting_login_, {})) Xandor_login_execute(*login);
    });
    // A login and a registration can be under way together, so each flag is checked by itself and
    // each callback gets its own result.
    connection.lost.listen([this] {
        if (logging_in_) fail_login(LoginError::no_connection);
        if (registering_) finish_registration(register_no_connection);
    });
}

void Accounts::listen_to_messages() {
    Connection& connection = core_.connection;
    connection.on(wire::MSG_LOGIN, [this](wire::LoginStatus status, wire::Reader& message) {
        on_login_result(status, message);
    });
    connection.on(wire::MSG_HAS_ACCOUNT, [this](std::string_view name, std::int32_t answer) {
        login_accounts_[std::string(name)] = answer;
    });
    connection.on(wire::MSG_REGISTER, [this](std::uint8_t status) {
        finish_registration(status);
        core_.diagnostics.trace("Register status: ", status);
    });
    connection.on(wire::MSG_LOGOUT, [this](std::uint8_t status, std::string_view reason) {
        // The status is kept for `orx_status`. After the action is raised, the client goes through
        // the same logout as when the game asks for one.
        statuscode_ = status;
        core_.actions.XAction1(ACTION_KICKED, 0, reason);
        orx_logout();
    });
    connection.on(wire::MSG_AUTH_TOKEN, [this](std::string_view token) {
        core_.actions.XAction1(ACTION_AUTH_TOKEN, 0, token);
    });
}

void Accounts::orx_login_execute(ValueView finish_callback) {
    // A text is refused before any state changes, so the credentials set so far remain for the
    // next attempt.
    if (!core_.diagnostics.expect(
            finish_callback.is_real(),
            "server_login_execute: Expected the first argument to be a real, but found a string. "
            "Please note there should be no quotes around the scripts' name.")) {
        return;
    }
    reports_.hide_login();
    login_finish_script_ = base::nearest(finish_callback.real());
    logging_in_ = true;
    self_.forget_guest();
    core_.connection.orx_connect();
    // On an accepted connection the login leaves now and uses up the credentials. On one that is
    // open but not yet accepted, a copy waits for the `accepted` listener, and `next_login_` is
    // cleared only when that copy is sent. With no connection it fails and the credentials stay.
    if (core_.connection.orx_info_isconnected()) {
        Xandor_login_execute(std::exchange(next_login_, {}));
    } else if (core_.connection.is_open()) {
        waiting_login_ = next_login_;
    } else {
        fail_login(LoginError::no_connection);
    }
}

// Clears both stored logins before it reads its argument, so `login` must not refer to
// `next_login_` or to the content of `waiting_login_`.
void Accounts::Xandor_login_execute(const Credentials& login) {
    waiting_login_.reset();
    next_login_ = {};
    self_.start_login(login.login_username);
    if (!send_login(login)) fail_login(LoginError::invalid_characters);
}

// The mode goes first and tells which fields follow. A password is sent as two digests and its
// length, counted in characters rather than bytes and narrowed to 8 bits.
bool Accounts::send_login(const Credentials& login) {
    using wire::LoginMode;
    Connection& connection = core_.connection;
    const auto& [name, password, token] = login;
    if (!token.empty()) return connection.send(wire::MSG_LOGIN, LoginMode::token, name, token);
    if (password.empty()) return connection.send(wire::MSG_LOGIN, LoginMode::guest, name);
    return connection.send(wire::MSG_LOGIN, LoginMode::password, name,
                           wire::first_digest(password, core_.settings),
                           static_cast<std::uint8_t>(base::utf8::length(password)),
                           wire::second_digest(password, name, core_.settings));
}

void Accounts::on_login_result(wire::LoginStatus status, wire::Reader& message) {
    using enum wire::LoginStatus;
    // What follows the status depends on it: a refusal carries an error byte, a save code carries
    // a text. Both are read before anything is stored, so a message cut short changes nothing and
    // the login stays under way.
    const int error = status == refused ? message.u8() : 0;
    const std::string_view code = status == save_code ? message.terminated_text() : "";
    if (!message.ok()) return;
    // Acceptance stores 0 here and so clears an earlier refusal; a save code leaves the last error
    // as it was.
    if (status == refused || status == accepted) login_error_ = error;
    if (status == accepted) core_.connection.loggedin = true;
    if (status == save_code) login_save_code_ = code;
    logging_in_ = false;
    core_.actions.XAction(ACTION_LOGIN_DONE);
}

void Accounts::fail_login(LoginError error) {
    logging_in_ = false;
    waiting_login_.reset();
    login_error_ = static_cast<int>(error);
    // The code travels with the action because `orx_login_errorcode` ignores `login_error_` while
    // there is no connection: it would give 24 where the callback is due 13.
    core_.actions.XAction1(ACTION_LOGIN_DONE, 0, login_error_);
}

// The stored error counts only while connected; without a connection the result is 24, however the
// last login ended.
int Accounts::orx_login_errorcode() const {
    return core_.connection.orx_info_isconnected() ? login_error_ : login_not_connected;
}

std::string Accounts::orx_login_error_tostring(int code) const {
    core_.diagnostics.Xandor_verify();
    if (code != static_cast<int>(LoginError::banned_from_service)) {
        return text_of(login_texts, code);
    }
    return join("You've been banned from Orxnet (For more info, see ", core_.settings.web_address,
                ")");
}

int Accounts::orx_login_player_has_account(std::string_view name) {
    core_.diagnostics.Xandor_verify();
    if (name.empty()) return 0;
    if (const auto known = login_accounts_.find(name); known != login_accounts_.end()) {
        return known->second;
    }
    const bool asked = core_.connection.send(wire::MSG_HAS_ACCOUNT, name);
    // The first call stores `answer_pending` and returns it. Later calls find the entry above and
    // send nothing, until the service's reply overwrites it. A question that could not be sent is
    // stored as 0.
    return login_accounts_[std::string(name)] = asked ? answer_pending : 0;
}

void Accounts::orx_register(std::string_view username, std::string_view password,
                            std::string_view password_again, std::string_view email,
                            ValueView finish_callback) {
    if (!core_.diagnostics.expect(
            finish_callback.is_real(),
            "server_register: Got a string as register script, but it should be a real.")) {
        return;
    }
    register_finish_script_ = base::nearest(finish_callback.real());
    registering_ = true;
    Connection& connection = core_.connection;
    connection.orx_connect();
    // Unlike a login, a registration does not wait for acceptance; an open connection is enough to
    // send it.
    if (!connection.is_open()) {
        finish_registration(register_no_connection);
    } else if (!connection.send(wire::MSG_REGISTER, username, password, password_again, email)) {
        finish_registration(static_cast<int>(RegisterStatus::invalid_characters));
    }
}

// The flag and the status are set before the action is raised, since its handler passes
// `register_status_` to the callback.
void Accounts::finish_registration(int status) {
    registering_ = false;
    register_status_ = status;
    core_.actions.XAction(ACTION_REGISTER_DONE);
}

std::string Accounts::orx_register_error_tostring(int code) const {
    core_.diagnostics.Xandor_verify();
    return text_of(register_texts, code);
}

// `window_finish_marker` is not a script to run: it picks the window's own handler, and without
// windows the result goes nowhere. Any other callback is run as a script with the code as its
// argument.
void Accounts::finish(int callback, void (Windows::*handler)(int), int code) const {
    if (callback != window_finish_marker) {
        core_.scripts.run<script::Result>(callback, code);
    } else if (core_.windows) {
        (core_.windows->*handler)(code);
    }
}

void Accounts::orx_logout() {
    if (to_number(core_.setup.obj_other_player) > 0) figures_.destroy_all();
    Xandor_logout();
}

void Accounts::Xandor_logout() {
    core_.connection.send(wire::MSG_LOGOUT);
    // Flushing sends the logout now instead of leaving it queued. The flag falls before the signal
    // is raised, so that listeners already find the client logged out.
    core_.connection.Xandor_flush();
    core_.connection.loggedin = false;
    core_.logged_out.raise();
}

}  // namespace client
