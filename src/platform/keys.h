#pragma once

#include <cstdint>

namespace platform {

/// A letter's or digit's code is that of its capital in ASCII. `shift`, `control` and `alt` are
/// down while either of their two keys is.
// clang-format off
enum class Key : std::uint8_t {
    none = 0,
    backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18, escape = 27, space = 32,
    page_up = 33, page_down, end, home, left, up, right, down,
    insert = 45, del,
    digit0 = 48, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    a = 65, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    numpad0 = 96, numpad1, numpad2, numpad3, numpad4, numpad5, numpad6, numpad7, numpad8, numpad9,
    f1 = 112, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    left_shift = 160, right_shift, left_control, right_control, left_alt, right_alt,
    semicolon = 186, equals, comma, minus, period, slash, backquote,
    left_bracket = 219, backslash, right_bracket, apostrophe,
    /// A key that has no code of its own, such as an accented letter.
    other = 255,
};
// clang-format on

/// What the key types on a US keyboard; 0 for a key that types nothing.
char typed_character(Key key, bool shifted);

}  // namespace platform
