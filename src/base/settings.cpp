/*
 * Turns JSON text into a `Settings`, either the text built into the program or one that a caller
 * passes. Both take the same path: the parser looks up each field by its key, a small predicate
 * judges the value, and the first one that fails throws, so a `Settings` is returned complete or
 * not at all.
 */
#include "base/settings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/config.inc"
#include "base/encoding.h"

namespace base {
namespace {

using nlohmann::json;

// A missing key and a rejected value give the same message, such as "port" must be a port number.
// The reference points into `document`, which has to outlive it.
const json& checked(const json& document, const std::string& key, const std::string& expected,
                    bool (*accepts)(const json&)) {
    const auto found = document.find(key);
    if (found == document.end() || !accepts(*found)) {
        throw std::runtime_error('"' + key + "\" must be " + expected);
    }
    return *found;
}

bool is_text(const json& value) {
    return value.is_string();
}

bool is_number(const json& value) {
    return value.is_number();
}

// A negative number or one with a decimal point is not stored as unsigned, so -1 and 80.0 fail, as
// does 65536; 0 passes.
bool is_port(const json& value) {
    return value.is_number_unsigned() && value <= 65535;
}

bool is_base64(const json& value) {
    return value.is_string() && base64_decode(value.get<std::string>());
}

bool is_four_numbers(const json& value) {
    return value.is_array() && value.size() == 4 &&
           std::all_of(value.begin(), value.end(), is_number);
}

}  // namespace

std::string_view built_in_settings_json() {
    return embedded::service_json;
}

Settings built_in_settings() {
    return parse_settings(built_in_settings_json());
}

Settings parse_settings(std::string_view text) {
    // With exceptions off, broken JSON gives a discarded value. That is no object either, so the
    // next line catches both.
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) throw std::runtime_error("not a JSON object");
    return {
        .host = checked(document, "host", "a text", is_text),
        .port = checked(document, "port", "a port number", is_port),
        .fallback_port = checked(document, "fallback_port", "a port number", is_port),
        .game_id = checked(document, "game_id", "a number", is_number),
        .check_values = checked(document, "check_values", "four numbers", is_four_numbers),
        .login_salt_1 = checked(document, "login_salt_1", "a Base64 text", is_base64),
        .login_salt_2 = checked(document, "login_salt_2", "a text", is_text),
        .web_address = checked(document, "web_address", "a text", is_text),
    };
}

}  // namespace base
