/*
 * Builds the markup of a built-in window by filling placeholders in embedded text. `own_document`
 * picks the text: fixed markup, the keyboard with its keys written out, or the one list markup
 * filled from a row of `list_kinds`. `built_in_document` then expands the shared styles in
 * whichever it got, so every kind can use them.
 */
#include "windows/documents.h"

#include <algorithm>
#include <sstream>

#include "base/text.h"
#include "layout/markup/tags.h"
#include "platform/fonts.h"
#include "windows/documents.inc"

namespace windows {
namespace {

using base::replace_all;

constexpr ListKind list_kinds[] = {
    {.window = wt_highscore,
     .name = "highscores",
     .first = "name",
     .second = "score",
     .title = "Titlebar",
     .title_name = "highscores.title",
     .complaint = "The highscore screen needs a 'highscores.container' and a 'highscores.title' "
                  "element to function properly"},
    {.window = wt_achievements,
     .name = "achievements",
     .first = "title",
     .second = "reached",
     .title = "@txt_achievements",
     .states = "reached: { color: 0; } notreached: { color: @c_grey_text; }",
     .complaint =
         "The achievement screen needs an 'achievements.container' element to function properly"},
    {.window = wt_statistics,
     .name = "statistics",
     .first = "title",
     .second = "value",
     .title = "@txt_statistics",
     .complaint =
         "The statistics screen needs an 'statistics.container' element to function properly"},
    {.window = wt_friends,
     .name = "friends",
     .first = "name",
     .second = "status",
     .title = "@txt_friends",
     .states = "online: { color: @c_good_color; } offline: { color: @c_grey_text; }",
     .complaint = "The friends screen needs an 'friends.container' element to function properly"},
};

std::string list_document(const ListKind& kind) {
    std::string document(embedded::list_markup);
    // Only the first entry spells out `std::pair`, which gives the list its element type. The
    // closing brace is part of each placeholder, so "{title}" does not match inside
    // "{title_name}".
    for (const auto& [placeholder, text] : {std::pair{"{list}", kind.name},
                                            {"{first}", kind.first},
                                            {"{second}", kind.second},
                                            {"{title}", kind.title},
                                            {"{title_name}", kind.title_name},
                                            {"{states}", kind.states}}) {
        document = replace_all(document, placeholder, text);
    }
    return document;
}

// Makes one button for each byte, so a character that takes several bytes in UTF-8 cannot be a
// key. The name "keyboard.key" is what `KeyboardWindow::press` looks for.
std::string typing_keys(std::string_view characters) {
    std::string keys;
    for (const char character : characters) {
        keys +=
            "<button name[keyboard.key] style[keyboard.key] hover[keyboard.key.hover] "
            "unhover[keyboard.key]>";
        // `KeyboardWindow::type_caption` turns this escaped form back into a plain "#" before it
        // types it.
        keys +=
            character == '#' ? platform::escape_text("#") : layout::escape_markup({&character, 1});
        keys += "</button>";
    }
    return keys;
}

/// Each placeholder from `opening` to `closing` becomes what `make` gives for the text between.
std::string expand(std::string document, std::string_view opening, std::string_view closing,
                   std::string (*make)(std::string_view)) {
    // The search resumes at the same place, so placeholders in the inserted text are expanded as
    // well; `make` must therefore not give back its own opening. Each opening needs a closing
    // after it.
    for (auto at = document.find(opening); at != std::string::npos;
         at = document.find(opening, at)) {
        const auto first = at + opening.size();
        const auto end = document.find(closing, first);
        // `make` returns a string of its own before the replacement starts, so its view into
        // `document` is no longer needed when the text moves.
        document.replace(at, end + closing.size() - at,
                         make(std::string_view(document).substr(first, end - first)));
    }
    return document;
}

std::string keyboard_document() {
    // The bottom keys go in first, so that key lists within them are expanded too. The closing is
    // a space and a brace, which lets a brace itself be a key: "{keys {} }" makes two.
    return expand(replace_all(embedded::keyboard_markup, "{bottom keys}",
                              embedded::keyboard_bottom_keys_markup),
                  "{keys ", " }", typing_keys);
}

/// Where the block that begins at `start` ends, after its closing brace.
std::size_t block_end(std::string_view styles, std::size_t start) {
    // Counts nested braces: in "a: { b: { } } c: { }" the depth runs 1, 2, 1, 0 and the block ends
    // before " c". With no block left the result is the end of the styles, which also ends the
    // loop in `shared_styles`.
    int depth = 0;
    for (auto at = styles.find('{', start); at != std::string_view::npos;
         at = styles.find_first_of("{}", at + 1)) {
        depth += styles[at] == '{' ? 1 : -1;
        if (depth == 0) return at + 1;
    }
    return styles.size();
}

// Compares whole words, so "border" is not found in "window borders".
bool is_one_of(std::string_view words, std::string_view word) {
    std::istringstream read{std::string(words)};
    for (std::string each; read >> each;) {
        if (each == word) return true;
    }
    return false;
}

/// The shared blocks that `names` lists, or all of them when it lists none.
std::string shared_styles(std::string_view names) {
    const std::string_view all = embedded::common_styles;
    // "{common}" arrives here as an empty string, "{common window border}" as " window border".
    if (base::trim(names).empty()) return std::string(all);
    std::string picked;
    for (std::size_t start = 0, end = 0; start < all.size(); start = end) {
        end = block_end(all, start);
        const std::string_view block = all.substr(start, end - start);
        // A block's name is what stands before its first colon, trimmed because the white space
        // after the previous block belongs to this one. Blocks keep the order of the shared
        // styles, not that of `names`, and a name without a block adds nothing.
        if (is_one_of(names, base::trim(block.substr(0, block.find(':'))))) picked += block;
    }
    return picked;
}

std::string own_document(WindowType window) {
    switch (window) {
        case wt_login: return std::string(embedded::login_markup);
        case wt_register: return std::string(embedded::register_markup);
        case wt_message: return std::string(embedded::message_markup);
        case wt_update: return std::string(embedded::update_markup);
        case wt_keyboard: return keyboard_document();
        // Any type without a case is taken for a list window, so a new one needs either a case
        // here or a row in `list_kinds`.
        default: return list_document(list_kind(window));
    }
}

}  // namespace

// `window` must have a row in the table, as the search result is used without a test for the end.
const ListKind& list_kind(WindowType window) {
    return *std::ranges::find(list_kinds, window, &ListKind::window);
}

std::string built_in_document(WindowType window) {
    return expand(own_document(window), "{common", "}", shared_styles);
}

}  // namespace windows
