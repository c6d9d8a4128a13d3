/*
 * Builds the connection request, derives two salted password digests through `orx_sha512`, and
 * checks the form of names and mail addresses.
 */
#include "wire/login.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/utf8.h"

namespace wire {

void send_connection_request(Outbox& outbox, const base::Settings& settings) {
    Writer& request = outbox.Xandor_preparesend().f64(client_version).u8(1).f64(settings.game_id);
    for (const double value : settings.check_values) request.f64(value);
    outbox.Xandor_sendspecial(MSG_CONNECT);
}

std::string orx_sha512(std::string_view text) {
    // One byte for each character: U+00E9 gives E9, and U+20AC gives AC.
    std::string low_bytes;
    while (!text.empty()) low_bytes += static_cast<char>(base::utf8::pop_front(text));
    return base::hex_encode(base::sha512(low_bytes));
}

std::string first_digest(std::string_view password, const base::Settings& settings) {
    // Unlike the second salt, this one is kept in base64; one that does not decode counts as
    // empty.
    const std::string salt = base::base64_decode(settings.login_salt_1).value_or("");
    return orx_sha512(std::string(password) + salt);
}

std::string second_digest(std::string_view password, std::string_view username,
                          const base::Settings& settings) {
    return orx_sha512(std::string(password).append(username).append(settings.login_salt_2));
}

bool Xandor_validate_name(std::string_view name) {
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

bool Xandor_validate_mail(std::string_view mail) {
    // Without an "@" the inner search gives `npos`, from which the outer one finds nothing.
    return mail.find('.', mail.find('@')) != std::string_view::npos;
}

}  // namespace wire
