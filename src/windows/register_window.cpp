/*
 * Sends the registration form to the service and acts on the answer. XHandler_register keeps the
 * name and password in attempt_ until XHandler_register_callback takes them out. A success then
 * closes the window and goes on to the login window or a toast, while a refusal shows its text and
 * selects the box at fault.
 */
#include "windows/register_window.h"

#include <utility>

namespace windows {
namespace {

using wire::RegisterStatus;

constexpr std::string_view username_box = "register.username";
constexpr std::string_view mail_box = "register.mail";
constexpr std::string_view password_box = "register.password";
constexpr std::string_view password_again_box = "register.password-again";

/// The box in which the player can mend what was refused.
constexpr std::pair<RegisterStatus, std::string_view> boxes_at_fault[] = {
    {RegisterStatus::passwords_differ, password_again_box},
    {RegisterStatus::invalid_email, mail_box},
    {RegisterStatus::email_taken, mail_box},
    {RegisterStatus::name_taken, username_box},
    {RegisterStatus::name_too_short, username_box},
    {RegisterStatus::password_too_short, password_box},
};

}  // namespace

void RegisterWindow::orx_show_register() {
    show();
    select(username_box);
}

void RegisterWindow::show_over_login() {
    login_.make_way();
    orx_show_register();
    // Takes away the focus that orx_show_register has just given to the username box.
    engine().text_boxes.focus_item = ElementId::none;
}

void RegisterWindow::dismiss() {
    close();
    login_.come_back();
}

void RegisterWindow::XHandler_register() {
    if (attempt_) return;
    // Even an empty account marks the attempt as under way, so further presses are ignored until
    // the callback.
    attempt_.emplace();
    const auto* name = element(username_box);
    const auto* password = element(password_box);
    const auto* password_again = element(password_again_box);
    const auto* mail = element(mail_box);
    if (!name || !password || !password_again || !mail) return;

    // Stored ahead of the request, so the account is there whenever the answer comes.
    attempt_ = {name->text, password->text};
    client_.accounts.orx_register(name->text, password->text, password_again->text, mail->text,
                                  client::window_finish_marker);
}

void RegisterWindow::XHandler_register_callback(int code) {
    // Emptying attempt_ lets the player try again after a refusal. An answer without an attempt
    // yields an empty account.
    const Account account = std::exchange(attempt_, std::nullopt).value_or(Account{});
    if (code != static_cast<int>(RegisterStatus::success)) return show_refusal(code);

    close();
    // Has to be asked before log_in_new_account, which clears the flag through come_back.
    if (login_.is_making_way()) {
        login_.log_in_new_account(account.xrs_username, account.xrs_password);
    } else {
        toast_.orx_show_message(engine().wle_parse_value("@txt_registration_complete").to_text());
    }
}

void RegisterWindow::show_refusal(int code) {
    if (!set_text("register.error", client_.accounts.orx_register_error_tostring(code))) {
        client_.runtime.dialogs.fatal_error("register.error element not found");
    }
    // A status outside the table leaves the selection alone; email_taken, for example, selects the
    // mail box.
    for (const auto& [status, box] : boxes_at_fault) {
        if (code == static_cast<int>(status)) select(box);
    }
    perform(State::on_error);
}

}  // namespace windows
