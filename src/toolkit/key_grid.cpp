/*
 * Holds the two key tables and maps between points, cells, keys and rectangles. A pointer position
 * goes through `cell_at` to a cell, which may lie outside the grid; `key` answers such a cell with
 * a cap without a role, so callers need no range check of their own. `bounds` goes the other way,
 * from a cell to its rectangle. Both directions must apply the same indent, or a press would miss
 * the key that is seen.
 */
#include "toolkit/key_grid.h"

namespace toolkit {
namespace {

using platform::Key;
using Role = KeyCap::Role;

constexpr KeyCap plain(Key code) {
    return {Role::character, code};
}

constexpr KeyCap upper(Key code) {
    return {Role::character, code, KeyCap::Shift::always};
}

constexpr KeyCap letter(Key code, Key digit = Key::none) {
    return {Role::character, code, KeyCap::Shift::by_state, digit};
}

constexpr KeyCap backspace{Role::backspace, Key::backspace};
constexpr KeyCap enter{Role::enter, Key::enter};
constexpr KeyCap space{Role::space, Key::space};
constexpr KeyCap shift_key{Role::shift, Key::none, KeyCap::Shift::by_state};
constexpr KeyCap layer_key{Role::layer};
// Must equal the number of `space` entries in each table, which fill columns 2 to 8 from
// `first_space_column` on.
constexpr int space_columns = 7;

using Keys = KeyCap[KeyGrid::rows][KeyGrid::columns];

// The second row has only ten entries, so its last cell is value-initialised and has no role.
constexpr Keys letter_keys = {
    {letter(Key::q, Key::digit1), letter(Key::w, Key::digit2), letter(Key::e, Key::digit3),
     letter(Key::r, Key::digit4), letter(Key::t, Key::digit5), letter(Key::y, Key::digit6),
     letter(Key::u, Key::digit7), letter(Key::i, Key::digit8), letter(Key::o, Key::digit9),
     letter(Key::p, Key::digit0), backspace},
    {letter(Key::a), letter(Key::s), letter(Key::d), letter(Key::f), letter(Key::g), letter(Key::h),
     letter(Key::j), letter(Key::k), letter(Key::l), enter},
    {shift_key, letter(Key::z), letter(Key::x), letter(Key::c), letter(Key::v), letter(Key::b),
     letter(Key::n), letter(Key::m), upper(Key::digit1), upper(Key::slash), shift_key},
    {layer_key, plain(Key::comma), space, space, space, space, space, space, space,
     plain(Key::period), layer_key},
};

constexpr Keys symbol_keys = {
    {plain(Key::digit1), plain(Key::digit2), plain(Key::digit3), plain(Key::digit4),
     plain(Key::digit5), plain(Key::digit6), plain(Key::digit7), plain(Key::digit8),
     plain(Key::digit9), plain(Key::digit0), backspace},
    // @ # $ _ & - + ( ) /
    {upper(Key::digit2), upper(Key::digit3), upper(Key::digit4), upper(Key::minus),
     upper(Key::digit7), plain(Key::minus), upper(Key::equals), upper(Key::digit9),
     upper(Key::digit0), plain(Key::slash), enter},
    // ~ \ % * " ' : ; ! ? `
    {upper(Key::backquote), plain(Key::backslash), upper(Key::digit5), upper(Key::digit8),
     upper(Key::apostrophe), plain(Key::apostrophe), upper(Key::semicolon), plain(Key::semicolon),
     upper(Key::digit1), upper(Key::slash), plain(Key::backquote)},
    {layer_key, upper(Key::comma), space, space, space, space, space, space, space,
     upper(Key::period), layer_key},
};

constexpr KeyCap bar_keys[KeyGrid::columns] = {
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {Role::arrow, Key::left}, {Role::arrow, Key::right},
};

}  // namespace

std::string KeyCap::text(ShiftState state) const {
    if (role == Role::backspace) return "\b";
    // Enter and Shift are typed through here too, and yield an empty text.
    if (role != Role::character && role != Role::space) return {};
    return {platform::typed_character(code, shifted(state))};
}

// With cells 100 wide, x = 30 in the indented row gives 0.3 - 0.5 = -0.2, which truncates to
// column 0. A point left of the area needs its own test, since -0.2 there would truncate to column
// 0 as well.
Cell KeyGrid::cell_at(Vec2 point) const {
    const Vec2 place = (point - area.top_left()) / cell_size();
    const int row = point.y > area.top ? base::truncate(place.y) : bar_row;
    // The margin left of an indented row belongs to its first key.
    return {row, place.x < 0 ? -1 : base::truncate(place.x - indent(row))};
}

KeyCap KeyGrid::key(Cell cell) const {
    // A point on the bottom edge gives row 4, and one on the right edge of an unindented row
    // column 11; both end here.
    if (cell.column < 0 || cell.column >= columns || cell.row >= rows) return {};
    if (cell.row < 0) return bar_height > 0 ? bar_keys[cell.column] : KeyCap{};
    return (layer == Layer::letters ? letter_keys : symbol_keys)[cell.row][cell.column];
}

Rect KeyGrid::bounds(Cell cell) const {
    const Vec2 size = cell_size();
    if (cell.row == bar_row) return Rect::at({cell.column * size.x, top()}, {size.x, bar_height});

    const double y = area.top + cell.row * size.y;
    // Each of the seven cells gives the same rectangle: with cells 100 wide, from 200 to 900.
    if (key(cell).role == Role::space) {
        return Rect::at({first_space_column * size.x, y}, {space_columns * size.x, size.y});
    }
    return Rect::at({(cell.column + indent(cell.row)) * size.x, y}, size);
}

}  // namespace toolkit
