/*
 * Keeps a PNG packed in memory until its pixels are wanted. `load` checks the chunks and takes the
 * size from the header without inflating anything, so damage is reported at loading. `unpack`
 * decodes anew at each call and stores nothing, so a caller that needs the pixels again should
 * keep them.
 */
#include "platform/picture.h"

#include <array>

#include "base/file.h"
#include "platform/renderer.h"

namespace platform {
namespace {

constexpr std::string_view png_signature = "\x89PNG\r\n\x1A\n";
/// A chunk's length, its name and its checksum.
constexpr std::size_t chunk_overhead = 12;

// The remainder of each byte value for the reflected CRC-32 that PNG uses, worked out at compile
// time.
constexpr auto crc_table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) * 0xEDB88320);
        table[byte] = crc;
    }
    return table;
}();

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const unsigned char byte : bytes) crc = crc_table[(crc ^ byte) & 255] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t big_endian_at(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(at, 4)) number = number << 8 | byte;
    return number;
}

/// Whether it has a header, pixels and an end, and each chunk its right checksum.
bool is_sound_png(std::string_view bytes) {
    // The first chunk's name stands at 12, after 8 bytes of signature and 4 of length.
    if (!bytes.starts_with(png_signature) || bytes.find("IHDR") != 12) return false;
    bytes.remove_prefix(png_signature.size());
    for (bool has_pixels = false; bytes.size() >= chunk_overhead;) {
        const std::size_t length = big_endian_at(bytes, 0);
        // The loop's condition keeps this subtraction from wrapping below zero.
        if (length > bytes.size() - chunk_overhead) return false;
        const std::string_view chunk = bytes.substr(4, 4 + length);
        // The checksum covers the name and the data but not the length, and follows them at 4 + 4
        // + length.
        if (crc32(chunk) != big_endian_at(bytes, 8 + length)) return false;
        if (chunk.starts_with("IEND")) return has_pixels;
        has_pixels |= chunk.starts_with("IDAT");
        bytes.remove_prefix(chunk_overhead + length);
    }
    return false;
}

}  // namespace

Picture Picture::load(const std::filesystem::path& file) {
    std::string bytes = base::read_file(file);
    if (!is_sound_png(bytes)) throw base::FileError(file, "not a readable PNG picture");
    // The header's data starts at 8 + 4 + 4 = 16 with the width, then the height.
    const std::uint32_t width = big_endian_at(bytes, 16);
    const std::uint32_t height = big_endian_at(bytes, 20);
    // Sizes within this limit also fit the casts to `int` below.
    if (std::max(width, height) > max_texture_side) throw base::FileError(file, "is too large");

    Picture picture;
    picture.size_ = {static_cast<int>(width), static_cast<int>(height)};
    picture.content_ = std::move(bytes);
    return picture;
}

Image Picture::unpack() const {
    if (const auto* image = std::get_if<Image>(&content_)) return *image;
    Image image = decode_png(std::get<std::string>(content_));
    // Callers rely on `size()`, so a decoded image of another size gives way to a blank one of the
    // promised size.
    if (image.size != size_) image = Image(size_);
    return image;
}

}  // namespace platform
