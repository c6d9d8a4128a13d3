// How a client gets in: the connection request, the digests that stand for a password, and the
// codes with which the service answers a login or a registration.
#pragma once

#include <string>

#include "base/settings.h"
#include "wire/outbox.h"

namespace wire {

enum class LoginMode : std::uint8_t { guest, password, token };

/// The first field of the service's MSG_LOGIN. A refusal is followed by a `LoginError`.
enum class LoginStatus : std::uint8_t { refused, accepted, save_code };

enum class LoginError : std::uint8_t {
    none = 0,
    password_required = 1,
    no_such_account = 2,
    wrong_password = 3,
    service_full = 4,
    name_logged_in = 5,
    already_logged_in = 6,
    banned_from_game = 7,
    banned_from_service = 8,
    invalid_characters = 11,
    name_in_highscores = 12,
    no_connection = 13,
};

enum class RegisterStatus : std::uint8_t {
    success = 1,
    passwords_differ = 2,
    invalid_email = 3,
    name_taken = 4,
    email_taken = 5,
    name_too_short = 6,
    password_too_short = 7,
    invalid_characters = 8,
    too_many_accounts = 9,
};

void send_connection_request(Outbox& outbox, const base::Settings& settings);

/// SHA-512 in hexadecimal, over the low eight bits of each character rather than over UTF-8.
std::string orx_sha512(std::string_view text);
std::string first_digest(std::string_view password, const base::Settings& settings);
std::string second_digest(std::string_view password, std::string_view username,
                          const base::Settings& settings);

/// Only ASCII letters, digits and underscores.
bool Xandor_validate_name(std::string_view name);
/// An "@" with a "." somewhere after it.
bool Xandor_validate_mail(std::string_view mail);

}  // namespace wire
