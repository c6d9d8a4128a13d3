#include "layout/markup/styles.h"

#include <algorithm>

#include "base/utf8.h"
#include "layout/markup/values.h"

namespace layout {
namespace {

constexpr auto npos = std::string_view::npos;

struct Shorthand {
    std::string_view name;
    std::array<Property, 4> sides;
};

using enum Property;

constexpr Shorthand background{"background",
                               {background_1, background_2, background_3, background_4}};
constexpr Shorthand shorthands[] = {
    background,
    {"margin", {margin_left, margin_right, margin_top, margin_bottom}},
    {"padding", {padding_left, padding_right, padding_top, padding_bottom}},
};

void for_each_part(std::string_view dotted, auto visit) {
    for (std::size_t dot = 0; dot != npos; dotted.remove_prefix(dot + 1)) {
        dot = dotted.find('.');
        visit(std::string(dotted.substr(0, dot)));
    }
}

/// A single property replaces what the block has set; a shorthand only fills what it has not.
void set_property(Style& style, std::string_view key, std::string_view value_text,
                  const Constants* constants) {
    const auto* shorthand = std::ranges::find(shorthands, key, &Shorthand::name);
    const auto property = find_property(key);
    if (shorthand != std::end(shorthands)) {
        const base::Value value = wle_parse_value(value_text, constants);
        for (const Property side : shorthand->sides) style.try_emplace(side, value);
    } else if (property && is_settable(*property)) {
        style.insert_or_assign(*property, wle_parse_value(value_text, constants));
    } else {
        throw MarkupError("Unknown parameter: ", key);
    }
    if (key == background.name || std::ranges::count(background.sides, property) > 0) {
        style.try_emplace(background_alpha, 1);
    }
}

class StylesReader {
public:
    StylesReader(std::string_view section, StyleMap& styles, const Constants* constants)
        : section_(section), code_(section), styles_(styles), constants_(constants) {
        std::erase_if(code_,
                      [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
        rest_ = code_;
    }

    void read() {
        // Only a block or a property is followed by the closing of blocks: before the first,
        // a "}" is part of a name.
        for (; !rest_.empty(); close_blocks()) {
            const std::string_view key = take_until(':');
            if (rest_.starts_with('{')) {
                open_block(key);
            } else if (open_.empty()) {
                throw MarkupError("Error while parsing styles: property '", key,
                                  "' out of bounds: '", section_, "'");
            } else if (rest_.find(';') == npos) {
                return;
            } else {
                set_property(*open_.back().style, key, take_until(';'), constants_);
            }
        }
    }

private:
    struct Block {
        StyleMap::Path path;
        Style* style;
    };

    std::string_view take_until(char end) {
        const std::string_view taken = rest_.substr(0, rest_.find(end));
        rest_.remove_prefix(std::min(taken.size() + 1, rest_.size()));
        return taken;
    }

    void open_block(std::string_view block_name) {
        rest_.remove_prefix(1);
        const auto path =
            styles_.extend(open_.empty() ? StyleMap::top : open_.back().path, block_name);
        Style* style = styles_.define(path);
        open_.push_back({path, style ? style : &discarded_});
    }

    void close_blocks() {
        for (; rest_.starts_with('}'); rest_.remove_prefix(1)) {
            if (open_.empty()) {
                const auto position = base::utf8::length(code_) - base::utf8::length(rest_) + 1;
                throw MarkupError("Error while parsing styles: too many } at pos ",
                                  std::to_string(position), " in code ", code_);
            }
            open_.pop_back();
        }
    }

    std::string_view section_;
    /// The section without white space.
    std::string code_;
    std::string_view rest_;
    StyleMap& styles_;
    const Constants* constants_;
    std::vector<Block> open_;
    /// Takes the properties of blocks whose name is not new.
    Style discarded_;
};

}  // namespace

StyleMap::Path StyleMap::extend(Path outer, std::string_view name) {
    for_each_part(name, [&](std::string part) {
        outer = paths_.try_emplace({outer, std::move(part)}, paths_.size() + 1).first->second;
    });
    return outer;
}

Style* StyleMap::define(Path path) {
    const auto [entry, is_new] = styles_.try_emplace(path);
    return is_new ? &entry->second : nullptr;
}

const Style& StyleMap::wle_find_style(std::string_view full_name) const {
    constexpr Path nowhere = npos;
    Path path = top;
    for_each_part(full_name, [&](std::string part) {
        const auto found = paths_.find({path, std::move(part)});
        path = found == paths_.end() ? nowhere : found->second;
    });
    const auto found = styles_.find(path);
    if (found == styles_.end()) throw MarkupError("Undefined style name '", full_name, "'");
    return found->second;
}

void wle_parse_styles(std::string_view section, StyleMap& styles, const Constants* constants) {
    StylesReader(section, styles, constants).read();
}

}  // namespace layout
