#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace platform {

/// Code that differs by build tests for `desktop` and for `touch`; on `other` neither branch runs.
enum class PlatformType : int { unknown = -1, desktop = 0, other = 1, touch = 4 };

/// The command line, read once at launch.
struct Options {
    /// These two stand over the build's settings.
    std::optional<std::string> host;
    std::optional<std::uint16_t> port;
    PlatformType platform_type = PlatformType::desktop;
    bool debug = false;
    std::string first_parameter;

    bool is_desktop() const { return platform_type == PlatformType::desktop; }
    bool is_touch() const { return platform_type == PlatformType::touch; }
};

/// The options, or the exit code once the help or a complaint has been printed.
std::variant<Options, int> parse_options(int argc, const char* const* argv);

}  // namespace platform
