#include "platform/png_rgba.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <libdeflate.h>

#include "platform/renderer.h"

namespace platform {
namespace {

constexpr std::size_t signature_size = 8;
constexpr int channels = 4;

std::uint32_t big_endian_at(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(at, 4)) number = number << 8 | byte;
    return number;
}

int paeth(int left, int up, int corner) {
    const int estimate = left + up - corner;
    const int to_left = std::abs(estimate - left);
    const int to_up = std::abs(estimate - up);
    const int to_corner = std::abs(estimate - corner);
    if (to_left <= to_up && to_left <= to_corner) return left;
    return to_up <= to_corner ? up : corner;
}

/// Each byte of `row` from `in` and what `predict` makes of its neighbours to the left, above and
/// above left, which are zero beyond the picture. In a loop of its own for each filter, which the
/// compiler makes several times as fast as one loop that asks.
template <class Predict>
void unfilter(const std::uint8_t* in, std::uint8_t* row, const std::uint8_t* above,
              std::size_t length, Predict predict) {
    for (std::size_t at = 0; at < channels; ++at) {
        row[at] = static_cast<std::uint8_t>(in[at] + predict(0, above[at], 0));
    }
    for (std::size_t at = channels; at < length; ++at) {
        row[at] = static_cast<std::uint8_t>(
            in[at] + predict(row[at - channels], above[at], above[at - channels]));
    }
}

/// Undoes a row's filter, given the row above, unfiltered, or zeros.
bool unfilter(std::uint8_t filter, const std::uint8_t* in, std::uint8_t* row,
              const std::uint8_t* above, std::size_t length) {
    switch (filter) {
        case 0: std::memmove(row, in, length); return true;
        case 1:
            unfilter(in, row, above, length, [](int left, int, int) { return left; });
            return true;
        case 2:
            for (std::size_t at = 0; at < length; ++at) {
                row[at] = static_cast<std::uint8_t>(in[at] + above[at]);
            }
            return true;
        case 3:
            unfilter(in, row, above, length, [](int left, int up, int) { return (left + up) / 2; });
            return true;
        case 4: unfilter(in, row, above, length, paeth); return true;
        default: return false;
    }
}

}  // namespace

std::optional<Image> unpack_rgba_png(std::string_view bytes) {
    constexpr std::size_t header_end = 33;
    if (bytes.size() < header_end || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t width = big_endian_at(bytes, 16);
    const std::uint32_t height = big_endian_at(bytes, 20);
    const bool rgba8 = bytes[24] == 8 && bytes[25] == 6 && bytes[28] == 0;
    if (!rgba8 || width == 0 || height == 0 || std::max(width, height) > max_texture_side) {
        return std::nullopt;
    }

    std::string packed;
    for (std::size_t at = signature_size; at + 12 <= bytes.size();) {
        const std::size_t length = big_endian_at(bytes, at);
        if (length > bytes.size() - at - 12) return std::nullopt;
        const std::string_view name = bytes.substr(at + 4, 4);
        if (name == "IEND") break;
        if (name == "IDAT") packed.append(bytes.substr(at + 8, length));
        at += 12 + length;
    }

    // Inflated into the picture's own memory, a little larger, and unfiltered there: each row moves
    // left by the filter bytes before it, and is written behind where it is read. A second
    // buffer cost as much again as the inflating, in fresh pages.
    const std::size_t stride = std::size_t{width} * channels;
    const std::size_t filtered_size = height * (stride + 1);
    Image image;
    image.size = {static_cast<int>(width), static_cast<int>(height)};
    image.pixels.resize((filtered_size + channels - 1) / channels);
    auto* bytes_out = reinterpret_cast<std::uint8_t*>(image.pixels.data());
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        inflater(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    std::size_t inflated = 0;
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), bytes_out,
                                   filtered_size, &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != filtered_size) {
        return std::nullopt;
    }

    const std::vector<std::uint8_t> zeros(stride);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* in = bytes_out + y * (stride + 1);
        std::uint8_t* row = bytes_out + y * stride;
        const std::uint8_t* above = y == 0 ? zeros.data() : row - stride;
        if (!unfilter(in[0], in + 1, row, above, stride)) return std::nullopt;
    }
    image.pixels.resize(std::size_t{width} * height);
    return image;
}

}  // namespace platform
