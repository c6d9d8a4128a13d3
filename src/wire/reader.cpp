/*
 * Cuts texts out of the message as views that stop before the first zero byte.
 */
#include "wire/reader.h"

#include <algorithm>

namespace wire {

std::string_view Reader::XOrx_buffer_readchars(std::size_t count) {
    const std::string_view text = text_of(bytes(count));
    return text.substr(0, text.find('\0'));
}

std::string_view Reader::terminated_text() {
    // Without a zero this asks for one byte too many, which fails the reader.
    const auto length = std::ranges::find(rest_, 0) - rest_.begin();
    return XOrx_buffer_readchars(length + 1);
}

}  // namespace wire
