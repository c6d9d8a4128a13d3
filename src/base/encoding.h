#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

std::string base64_encode(std::string_view bytes);
/// Nothing for a text that is not padded Base64.
std::optional<std::string> base64_decode(std::string_view text);

/// Two lower-case digits a byte.
std::string hex_encode(std::string_view bytes);

/// The 64 bytes of the digest.
std::string sha512(std::string_view bytes);

}  // namespace base
