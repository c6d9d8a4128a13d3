// The styles section: named blocks of property values. A nested block is known by the dotted path
// of its names, and inherits nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "layout/constants.h"
#include "layout/element.h"

namespace layout {

/// The styles of one document. They are kept as a tree of name parts, since the full names of
/// deeply nested blocks would take quadratic space.
class StyleMap {
public:
    /// A full name, whether or not a style has it.
    using Path = std::size_t;
    static constexpr Path top = 0;

    /// The path of `name`, which may hold dots, within `outer`.
    Path extend(Path outer, std::string_view name);
    /// A new, empty style; null when the path already has one.
    Style* define(Path path);

    /// Throws `MarkupError` for a name that has no style.
    const Style& wle_find_style(std::string_view full_name) const;

private:
    std::map<std::pair<Path, std::string>, Path> paths_;
    std::map<Path, Style> styles_;
};

/// Of two blocks with one full name the first counts. Throws `MarkupError`.
void wle_parse_styles(std::string_view section, StyleMap& styles, const Constants* constants);

}  // namespace layout
