/*
 * Answers peers that ask about accounts, register or log in. Each handler reads its whole message
 * before judging it, and password work is queued in the hasher, whose callback carries on in a
 * later poll. A registration is therefore judged twice, and a login meets its last checks only
 * after the credentials have matched. A login ends in pass or refuse, a registration in answer,
 * and these send the outcome and log it.
 */
#include "service/gate.h"

#include <fmt/core.h>

#include "base/utf8.h"
#include "service/names.h"

namespace service {
namespace {

using wire::LoginError;
using wire::LoginMode;
using wire::RegisterStatus;

constexpr std::size_t min_name_length = 4;
constexpr std::size_t min_password_length = 6;

// Wording for the log only; the peer is sent the code itself. The default covers
// invalid_characters.
std::string_view describe(LoginError error) {
    switch (error) {
        case LoginError::password_required: return "no password";
        case LoginError::no_such_account: return "no such account";
        case LoginError::wrong_password: return "wrong password or token";
        case LoginError::service_full: return "the world is full";
        case LoginError::name_logged_in: return "logged in elsewhere";
        case LoginError::already_logged_in: return "the connection is logged in already";
        case LoginError::banned_from_game: return "banned";
        case LoginError::name_in_highscores: return "the name stands in a highscore list";
        default: return "invalid name";
    }
}

}  // namespace

Gate::Gate(Context& context, Accounts& accounts, const Highscores& highscores, Hasher& hasher,
           Admit admit)
    : context_(context),
      accounts_(accounts),
      highscores_(highscores),
      hasher_(hasher),
      admit_(std::move(admit)) {}

void Gate::on_has_account(Peer& peer, Message& message) const {
    const std::string_view name = message.Xandor_readstring();
    if (!message.ok()) return;
    peer.send(wire::MSG_HAS_ACCOUNT, name, std::int32_t{accounts_.find(name) != nullptr});
}

void Gate::on_register(Peer& peer, Message& message) {
    const auto text = [&] { return std::string(message.Xandor_readstring()); };
    // Braces evaluate their elements from left to right, so the four reads follow the order of the
    // fields. The texts are copies because the callback below runs after the message is gone.
    const Registration request{text(), text(), text(), text()};
    if (!message.ok() || !peer.afford(context_.now)) return;
    // Judging before hashing spares the costly work when the request is bound to fail.
    if (const RegisterStatus status = judge(peer, request); status != RegisterStatus::success) {
        return answer(peer, request, status);
    }
    // The second digest depends on how the name is typed, so only the first is of use.
    hasher_.hash(peer, wire::first_digest(request.password, context_.config.shared),
                 [this, &peer, request](const std::string& hash) {
                     // The first verdict may be stale by now. If two peers ask for "Anna" at once,
                     // both pass the first check; the one hashed first gets the account and the
                     // other is told name_taken.
                     const RegisterStatus status = judge(peer, request);
                     if (status == RegisterStatus::success) {
                         accounts_.add({.name = request.name,
                                        .email = request.email,
                                        .password_hash = hash,
                                        .address = peer.address});
                     }
                     answer(peer, request, status);
                 });
}

// The first failed check decides the code, so "Bob", with 3 characters, is too short whether or
// not it is taken. Name and password are measured in characters, the email in bytes.
RegisterStatus Gate::judge(const Peer& peer, const Registration& request) const {
    const auto& [name, password, password_again, email] = request;
    if (base::utf8::length(name) < min_name_length) return RegisterStatus::name_too_short;
    if (!is_valid_name(name)) return RegisterStatus::invalid_characters;
    // A name is also taken while a player online bears it, which includes guests, who have no
    // account.
    if (accounts_.find(name) || context_.find_player(name) || is_service_name(name)) {
        return RegisterStatus::name_taken;
    }
    if (password != password_again) return RegisterStatus::passwords_differ;
    if (base::utf8::length(password) < min_password_length) {
        return RegisterStatus::password_too_short;
    }
    if (email.size() > max_email_size || !wire::Xandor_validate_mail(email)) {
        return RegisterStatus::invalid_email;
    }
    if (accounts_.has_email(email)) return RegisterStatus::email_taken;
    // With a limit of 3, an address that has registered 3 accounts is refused the fourth.
    if (accounts_.registered_from(peer.address) >= context_.config.accounts_per_address) {
        return RegisterStatus::too_many_accounts;
    }
    return RegisterStatus::success;
}

void Gate::answer(Peer& peer, const Registration& request, RegisterStatus status) const {
    peer.send(wire::MSG_REGISTER, status);
    context_.log(status == RegisterStatus::success
                     ? fmt::format("{} registered from {}", request.name, peer.address)
                     : fmt::format("refused a registration from {}: code {}", peer.address,
                                   static_cast<int>(status)));
}

void Gate::on_login(Peer& peer, Message& message) {
    // Any byte becomes a mode here; values beyond the known ones are rejected below, once the
    // fields are read.
    const LoginMode mode{message.u8()};
    const std::string name(message.Xandor_readstring());
    // A guest's message has no secret, and reading one would run past its end.
    const std::string secret(mode == LoginMode::guest ? "" : message.Xandor_readstring());
    if (mode == LoginMode::password) {
        // The password's length and the second digest.
        message.u8();
        message.Xandor_readstring();
    }
    // Failing the message is enough: the hub refuses a peer whose message is not ok after the
    // handler returns.
    if (mode > LoginMode::token) message.fail();
    if (!message.ok() || !peer.afford(context_.now)) return;

    if (peer.player) return refuse(peer, name, LoginError::already_logged_in);
    if (!is_valid_name(name)) return refuse(peer, name, LoginError::invalid_characters);
    if (mode == LoginMode::guest) return log_in_guest(peer, name);
    const Account* account = accounts_.find(name);
    if (!account) return refuse(peer, name, LoginError::no_such_account);

    // Both kinds of credentials end here, a token at once and a password in a later poll. It must
    // own what it needs, so the mode is copied and the name comes from the account, whose address
    // has to stay valid until then.
    const auto conclude = [this, &peer, account, mode](bool matches) {
        if (!matches) return refuse(peer, account->name, LoginError::wrong_password);
        pass(peer, account->name, account, mode);
    };
    if (mode == LoginMode::token) {
        conclude(accounts_.accepts_token(account->id, secret, context_.now));
    } else {
        hasher_.verify(peer, secret, account->password_hash, conclude);
    }
}

void Gate::log_in_guest(Peer& peer, const std::string& name) {
    // A registered name is not open to guests, so the answer asks for the password.
    if (accounts_.find(name) || is_service_name(name)) {
        return refuse(peer, name, LoginError::password_required);
    }
    // At this point the name is known to have no account, so this answer is true even though the
    // real obstacle is the setting.
    if (!context_.config.allow_guests) return refuse(peer, name, LoginError::no_such_account);
    // Otherwise a guest could pose as the holder of a listed score.
    if (highscores_.lists_name(name)) return refuse(peer, name, LoginError::name_in_highscores);
    pass(peer, name, nullptr, LoginMode::guest);
}

void Gate::pass(Peer& peer, const std::string& name, const Account* account, LoginMode mode) {
    // Run after the credentials, because while a password waited the same name may have logged in,
    // a ban may have begun or the last place may have gone.
    if (const LoginError error = obstacle(peer, name); error != LoginError::none) {
        return refuse(peer, name, error);
    }
    // Admission returns nothing, so every ground for refusal has to be found before it.
    admit_(peer, name, account);
    // Password mode implies an account; for a guest the pointer is null and must not be followed.
    // A login by token is not given a new one here.
    if (mode == LoginMode::password) {
        peer.send(wire::MSG_AUTH_TOKEN, accounts_.issue_token(account->id, context_.now));
    }
    // Last of all: on this the game loads its save, and would write defaults over what is missing.
    peer.send(wire::MSG_LOGIN, wire::LoginStatus::accepted);
    context_.log(
        fmt::format("{} logged in from {}{}", name, peer.address, account ? "" : " as a guest"));
}

LoginError Gate::obstacle(const Peer& peer, const std::string& name) const {
    // Repeats the check in on_login, since one peer can have several logins waiting and the first
    // to succeed makes it a player.
    if (peer.player) return LoginError::already_logged_in;
    // Bans are looked up by name, so they hold for guests too.
    if (accounts_.is_banned(name, context_.now)) return LoginError::banned_from_game;
    if (context_.find_player(name)) return LoginError::name_logged_in;
    if (context_.players.size() >= max_players) return LoginError::service_full;
    return LoginError::none;
}

void Gate::refuse(Peer& peer, const std::string& name, LoginError error) const {
    peer.send(wire::MSG_LOGIN, wire::LoginStatus::refused, error);
    // A name without an account may be a password typed into the wrong box.
    context_.log(fmt::format("refused a login{} from {}: {}",
                             accounts_.find(name) ? " of " + name : "", peer.address,
                             describe(error)));
}

}  // namespace service
