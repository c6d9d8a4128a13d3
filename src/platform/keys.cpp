/*
 * Finds the character a key types on a US keyboard by searching a table of runs of consecutive key
 * codes.
 */
#include "platform/keys.h"

#include <string_view>

namespace platform {
namespace {

/// Keys with consecutive codes, and what they type.
struct KeyRun {
    Key first;
    std::string_view plain;
    // Must be as long as `plain`, whose length alone bounds the lookup.
    std::string_view shifted;
};

constexpr KeyRun key_runs[] = {
    {Key::space, " ", " "},
    {Key::digit0, "0123456789", ")!@#$%^&*("},
    {Key::a, "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {Key::numpad0, "0123456789", "0123456789"},
    {Key::semicolon, ";=,-./`", ":+<_>?~"},
    {Key::left_bracket, "[\\]'", "{|}\""},
};

}  // namespace

char typed_character(Key key, bool shifted) {
    for (const KeyRun& run : key_runs) {
        // A code below the run's first wraps around to a huge unsigned number, so the one
        // comparison rejects both sides. For `digit3`, 51 - 48 = 3 gives '3', or '#' with shift.
        const auto place = static_cast<std::size_t>(key) - static_cast<std::size_t>(run.first);
        if (place < run.plain.size()) return (shifted ? run.shifted : run.plain)[place];
    }
    return 0;
}

}  // namespace platform
