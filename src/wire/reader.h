// The one way to take fields out of a message. A read past the end gives 0 or "" and fails the
// reader for good, so a handler reads all its fields, asks `ok` once, and only then acts.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

namespace wire {

using Bytes = std::span<const std::uint8_t>;

inline Bytes bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view text_of(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The texts and bytes it gives point into the message.
class Reader {
public:
    explicit Reader(Bytes message) : rest_(message) {}

    bool ok() const { return ok_; }
    /// For a field whose value makes no sense.
    void fail() {
        ok_ = false;
        rest_ = {};
    }
    Bytes rest() const { return rest_; }

    Bytes bytes(std::size_t count) {
        if (count > rest_.size()) {
            fail();
            return {};
        }
        const Bytes taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    /// An unsigned number of at most eight bytes, the lowest first.
    std::uint64_t little_endian(std::size_t size) {
        std::uint64_t number = 0;
        int shift = 0;
        for (const std::uint64_t byte : bytes(size)) {
            number |= byte << shift;
            shift += 8;
        }
        return number;
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(little_endian(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(little_endian(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(little_endian(4)); }
    std::int32_t s32() { return static_cast<std::int32_t>(little_endian(4)); }
    std::int64_t s64() { return static_cast<std::int64_t>(little_endian(8)); }
    float f32() { return std::bit_cast<float>(u32()); }
    double f64() { return std::bit_cast<double>(little_endian(8)); }

    /// Takes `count` bytes; the text ends at the first zero among them.
    std::string_view XOrx_buffer_readchars(std::size_t count);
    /// A text behind its 16-bit length.
    std::string_view Xandor_readstring() { return XOrx_buffer_readchars(u16()); }
    /// A text that a zero byte ends.
    std::string_view terminated_text();

private:
    Bytes rest_;
    bool ok_ = true;
};

}  // namespace wire
