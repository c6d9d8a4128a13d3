/*
 * Appends runs of bytes at the end of the buffer and drops them from its front.
 */
#include "wire/writer.h"

namespace wire {

void Writer::drop_front(std::size_t count) {
    // The bytes that remain move to the front; `count` must not exceed what is written.
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(count));
}

Writer& Writer::bytes(Bytes bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

Writer& Writer::Xandor_writestring(std::string_view text) {
    if (text.size() > max_text_size) {
        ok_ = false;
        return *this;
    }
    return u16(static_cast<std::uint16_t>(text.size())).XOrx_buffer_writechars(text);
}

}  // namespace wire
