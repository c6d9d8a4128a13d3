/*
 * Turns bytes into hex digits and back, so that tests can state wire contents as text; blanks must
 * go through fields before unhex, which takes the digits strictly in pairs.
 */
#pragma once

#include <string>

#include "base/encoding.h"
#include "base/text.h"
#include "wire/reader.h"

namespace wire {

inline std::string hex(Bytes bytes) {
    return base::hex_encode(text_of(bytes));
}

/// Digits written with a blank between the fields.
inline std::string fields(std::string_view digits) {
    return base::replace_all(digits, " ", "");
}

inline std::string unhex(std::string_view digits) {
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

}  // namespace wire
