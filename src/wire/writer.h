// Appends fields to a buffer that keeps its memory when cleared. A text too long for its length
// field is not written and fails the writer until it is cleared.
#pragma once

#include <vector>

#include "wire/reader.h"

namespace wire {

inline constexpr std::size_t max_text_size = 65535;

class Writer {
public:
    bool ok() const { return ok_; }
    Bytes written() const { return bytes_; }
    /// How many more bytes it can take before it must grow.
    std::size_t room() const { return bytes_.capacity() - bytes_.size(); }

    void reserve(std::size_t size) { bytes_.reserve(size); }
    void clear() {
        bytes_.clear();
        ok_ = true;
    }
    void drop_front(std::size_t count);

    Writer& bytes(Bytes bytes);
    /// The low `size` bytes of the number, the lowest first.
    Writer& little_endian(std::uint64_t number, std::size_t size) {
        for (; size > 0; --size, number >>= 8) bytes_.push_back(static_cast<std::uint8_t>(number));
        return *this;
    }

    Writer& u8(std::uint8_t number) { return little_endian(number, 1); }
    Writer& u16(std::uint16_t number) { return little_endian(number, 2); }
    Writer& u32(std::uint32_t number) { return little_endian(number, 4); }
    Writer& s32(std::int32_t number) { return little_endian(number, 4); }
    Writer& s64(std::int64_t number) { return little_endian(number, 8); }
    Writer& f32(float number) { return u32(std::bit_cast<std::uint32_t>(number)); }
    Writer& f64(double number) { return little_endian(std::bit_cast<std::uint64_t>(number), 8); }

    /// The text's bytes alone.
    Writer& XOrx_buffer_writechars(std::string_view text) { return bytes(bytes_of(text)); }
    /// The text behind its 16-bit length.
    Writer& Xandor_writestring(std::string_view text);

private:
    std::vector<std::uint8_t> bytes_;
    bool ok_ = true;
};

}  // namespace wire
