// What the game and the service must agree on. config/service.json is compiled into both.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

struct Settings {
    std::string host;
    std::uint16_t port = 0;
    std::uint16_t fallback_port = 0;
    double game_id = 0;
    std::array<double, 4> check_values{};
    /// Base64.
    std::string login_salt_1;
    std::string login_salt_2;
    std::string web_address;
};

/// The text of config/service.json as it was at build time.
std::string_view built_in_settings_json();
Settings built_in_settings();

/// From JSON; unknown keys are ignored. Throws `std::runtime_error`, naming the key at fault.
Settings parse_settings(std::string_view text);

}  // namespace base
