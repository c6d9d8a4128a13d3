/*
 * Wraps libsodium's encoders and its SHA-512 for strings that hold raw bytes. Each function sizes
 * its result beforehand, lets the library write into it and cuts off what is not content.
 */
#include "base/encoding.h"

#include <sodium.h>

namespace base {
namespace {

constexpr int base64_variant = sodium_base64_VARIANT_ORIGINAL;

const unsigned char* bytes_of(std::string_view text) {
    // The data of an empty view may be null, so the library is given a valid pointer instead.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* bytes_of(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
    // The length counts a closing zero, which is popped below: 3 bytes need 5 characters, of which
    // 4 remain.
    std::string text(sodium_base64_encoded_len(bytes.size(), base64_variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes_of(bytes), bytes.size(), base64_variant);
    text.pop_back();
    return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
    // Decoding never yields more bytes than the text has characters, so this is room enough until
    // the resize.
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    // An empty text gives an empty string, not a failure. The null arguments mean that no
    // characters are skipped and that anything after the Base64 is an error.
    if (!text.empty() && sodium_base642bin(bytes_of(bytes), bytes.size(), text.data(), text.size(),
                                           nullptr, &size, nullptr, base64_variant) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::string hex_encode(std::string_view bytes) {
    std::string text(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes_of(bytes), bytes.size());
    text.pop_back();
    return text;
}

std::string sha512(std::string_view bytes) {
    std::string digest(crypto_hash_sha512_BYTES, '\0');
    crypto_hash_sha512(bytes_of(digest), bytes_of(bytes), bytes.size());
    return digest;
}

}  // namespace base
