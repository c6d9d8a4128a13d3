/*
 * Turns an SDL key press into the engine's `Key`. The symbol decides first, if it is a Latin
 * letter; otherwise the scancode is looked up in a table of ranges, so digits, arrows and
 * punctuation keep their place on the keyboard whatever the layout prints there.
 */
#include "platform/sdl/keymap.h"

namespace platform::sdl {
namespace {

/// Keys that follow each other in both numberings.
struct KeyRange {
    SDL_Scancode first;
    Key key;
    int count = 1;
};

// No scancode is in two ranges, so their order is free. Zero stands apart from 1 to 9 because SDL
// numbers it after 9. The letters at the end serve layouts whose keys give no Latin letter, such
// as Cyrillic ones.
constexpr KeyRange key_ranges[] = {
    {SDL_SCANCODE_1, Key::digit1, 9},
    {SDL_SCANCODE_0, Key::digit0},
    {SDL_SCANCODE_KP_1, Key::numpad1, 9},
    {SDL_SCANCODE_KP_0, Key::numpad0},
    {SDL_SCANCODE_F1, Key::f1, 12},
    {SDL_SCANCODE_BACKSPACE, Key::backspace},
    {SDL_SCANCODE_TAB, Key::tab},
    {SDL_SCANCODE_RETURN, Key::enter},
    {SDL_SCANCODE_KP_ENTER, Key::enter},
    {SDL_SCANCODE_ESCAPE, Key::escape},
    {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_PAGEUP, Key::page_up},
    {SDL_SCANCODE_PAGEDOWN, Key::page_down},
    {SDL_SCANCODE_END, Key::end},
    {SDL_SCANCODE_HOME, Key::home},
    {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_DOWN, Key::down},
    {SDL_SCANCODE_INSERT, Key::insert},
    {SDL_SCANCODE_DELETE, Key::del},
    {SDL_SCANCODE_LSHIFT, Key::left_shift},
    {SDL_SCANCODE_RSHIFT, Key::right_shift},
    {SDL_SCANCODE_LCTRL, Key::left_control},
    {SDL_SCANCODE_RCTRL, Key::right_control},
    {SDL_SCANCODE_LALT, Key::left_alt},
    {SDL_SCANCODE_RALT, Key::right_alt},
    {SDL_SCANCODE_SEMICOLON, Key::semicolon},
    {SDL_SCANCODE_EQUALS, Key::equals},
    {SDL_SCANCODE_COMMA, Key::comma},
    {SDL_SCANCODE_MINUS, Key::minus},
    {SDL_SCANCODE_PERIOD, Key::period},
    {SDL_SCANCODE_SLASH, Key::slash},
    {SDL_SCANCODE_GRAVE, Key::backquote},
    {SDL_SCANCODE_LEFTBRACKET, Key::left_bracket},
    {SDL_SCANCODE_BACKSLASH, Key::backslash},
    {SDL_SCANCODE_RIGHTBRACKET, Key::right_bracket},
    {SDL_SCANCODE_APOSTROPHE, Key::apostrophe},
    {SDL_SCANCODE_A, Key::a, 26},
};

Key after(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

}  // namespace

Key key_of(const SDL_Keysym& symbol) {
    // On a French layout the key at SDL's Q position says `a`, and so becomes `Key::a`.
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return after(Key::a, symbol.sym - SDLK_a);
    for (const KeyRange& range : key_ranges) {
        const int steps = symbol.scancode - range.first;
        // F5 lies 4 steps after F1, within the 12 of its range, and gives `Key::f1` plus 4. A
        // scancode before the range gives a negative step.
        if (steps >= 0 && steps < range.count) return after(range.key, steps);
    }
    return Key::other;
}

}  // namespace platform::sdl
