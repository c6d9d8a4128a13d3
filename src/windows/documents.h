// The built-in documents, from the files in documents/. Those are layout markup with a few
// placeholders in braces: "{common}" stands for all the shared styles, "{common window border}"
// for the shared blocks of those names only, so that a document holds no style that its look does
// not need. Since the first block of a name wins, a document overrides a shared block by defining
// it before that. "{keys ABC }" stands for a typing key for each character.
#pragma once

#include <string>
#include <string_view>

#include "windows/window_type.h"

namespace windows {

/// What tells the four list windows apart.
struct ListKind {
    WindowType window;
    /// The start of its elements' and its styles' names.
    std::string_view name;
    /// The styles of a row's two labels.
    std::string_view first;
    std::string_view second;
    std::string_view title;
    std::string_view title_name = "titlebar.title";
    /// Style blocks for the states that a row can be in.
    std::string_view states;
    /// For a replaced document that lacks an element.
    std::string_view complaint;
};

const ListKind& list_kind(WindowType window);

std::string built_in_document(WindowType window);

}  // namespace windows
