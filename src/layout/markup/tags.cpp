#include "layout/markup/tags.h"

#include "base/utf8.h"
#include "layout/markup/error.h"
#include "layout/markup/parameters.h"

namespace layout {
namespace {

bool needs_escape(char c) {
    return std::string_view("<>/\\[],").find(c) != std::string_view::npos;
}

bool is_blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

class TagReader {
public:
    TagReader(Elements& elements, std::string_view source, const StyleMap& styles,
              const Constants* constants, ElementId parent)
        : elements_(elements),
          source_(source),
          styles_(styles),
          constants_(constants),
          parent_(parent) {}

    ElementId read() {
        for (; at_ < source_.size(); ++at_) take(source_[at_]);
        if (last_text_box_ != ElementId::none) {
            elements_[last_text_box_].set_link(Property::next_tab, first_text_box_);
            elements_[last_text_box_].set_link(Property::next_enter, ElementId::none);
        }
        return open_.empty() ? last_top_level_ : open_.back();
    }

private:
    enum class Reading { preamble, tag_name, parameter_name, parameter_value, text };
    enum class Form { opening, closing, self_closing };

    void take(char c) {
        switch (c) {
            case '\r':
            case '\n': ++line_; break;
            case ' ':
            case '\t': take_blank(); break;
            case '<': reading_ = Reading::tag_name; break;
            case '>': end_tag(); break;
            case '/': take_slash(); break;
            case '[': begin_values(); break;
            case ',':
            case ']': end_value(c == ']'); break;
            case '\\':
                if (at_ + 1 < source_.size() && needs_escape(source_[at_ + 1])) {
                    ++at_;
                    // An escaped backslash that starts a text is no escape of the "@" after it.
                    if (reading_ == Reading::text && is_blank(text_)) text_starts_literally_ = true;
                }
                [[fallthrough]];
            default: collect(source_[at_]);
        }
    }

    bool in_tag() const { return reading_ != Reading::preamble && reading_ != Reading::text; }

    void collect(char c) {
        switch (reading_) {
            case Reading::preamble: break;
            case Reading::tag_name: tag_name_ += c; break;
            case Reading::parameter_name: parameter_ += c; break;
            case Reading::parameter_value: value_ += c; break;
            case Reading::text: text_ += c; break;
        }
    }

    void take_blank() {
        if (reading_ == Reading::tag_name) end_tag_name();
        if (reading_ == Reading::text) text_ += ' ';
    }

    void take_slash() {
        if (!in_tag() || form_ != Form::opening) return;
        form_ = reading_ == Reading::tag_name ? Form::closing : Form::self_closing;
    }

    void begin_values() {
        if (reading_ != Reading::parameter_name || form_ == Form::closing) {
            throw MarkupError("Unexpected token '['");
        }
        reading_ = Reading::parameter_value;
    }

    void end_value(bool is_last) {
        if (reading_ != Reading::parameter_value) throw MarkupError("Unexpected token ','");
        apply_parameter(elements_, current_, parameter_, value_, styles_, constants_);
        value_.clear();
        if (is_last) {
            parameter_.clear();
            reading_ = Reading::parameter_name;
        }
    }

    void end_tag_name() {
        const auto kind = kind_of_tag(tag_name_);
        if (!kind) {
            throw MarkupError("Unknown tag name: '", tag_name_, "'",
                              whereabouts(source_[at_] == '>' ? 150 : 100), " (1)");
        }
        reading_ = Reading::parameter_name;
        if (form_ == Form::closing) return;
        current_ = elements_.wle_create(*kind);
        elements_[current_].tag_name = tag_name_;
        if (kind == Kind::textbox) chain_text_box();
    }

    void chain_text_box() {
        if (last_text_box_ == ElementId::none) {
            first_text_box_ = current_;
        } else {
            elements_[last_text_box_].set_link(Property::next_tab, current_);
            elements_[last_text_box_].set_link(Property::next_enter, current_);
        }
        last_text_box_ = current_;
    }

    void end_tag() {
        if (!in_tag()) throw MarkupError("Unexpected token '>'");
        if (reading_ == Reading::tag_name) end_tag_name();
        if (reading_ == Reading::parameter_value) refuse_unfinished("parameter");
        if (!parameter_.empty()) refuse_unfinished("tagname");

        if (form_ == Form::closing) {
            close_element();
        } else {
            open_element();
            if (form_ == Form::self_closing) leave_element();
        }
        tag_name_.clear();
        text_.clear();
        text_starts_literally_ = false;
        form_ = Form::opening;
        reading_ = Reading::text;
    }

    void open_element() {
        if (open_.empty()) {
            last_top_level_ = current_;
        } else {
            elements_.wle_add(open_.back(), current_);
        }
        open_.push_back(current_);
    }

    void close_element() {
        const std::string open_name = open_.empty() ? "" : elements_[open_.back()].tag_name;
        if (open_name != tag_name_) {
            throw MarkupError("OXWLS: Wrong closing tag for '", open_name, "': ", tag_name_, "'",
                              whereabouts(150), " (2)");
        }
        elements_[open_.back()].text = element_text(text_, constants_, text_starts_literally_);
        leave_element();
    }

    void leave_element() {
        if (open_.size() == 1) elements_.wle_add(parent_, open_.back());
        open_.pop_back();
    }

    /// In characters, from 0.
    std::size_t position() const { return base::utf8::length(source_.substr(0, at_)); }

    std::string whereabouts(std::size_t excerpt_length) const {
        const std::size_t start = std::max<std::size_t>(position(), 3) - 3;
        return " at line " + std::to_string(line_) + ": " +
               std::string(base::utf8::substr(source_, start, excerpt_length));
    }

    [[noreturn]] void refuse_unfinished(std::string_view what) const {
        throw MarkupError("OXWLS: Unfinished ", what, " ", tag_name_, " at position ",
                          std::to_string(position() + 1), " near parameter name ", parameter_);
    }

    Elements& elements_;
    std::string_view source_;
    const StyleMap& styles_;
    const Constants* constants_;
    ElementId parent_;

    std::size_t at_ = 0;
    std::size_t line_ = 0;
    Reading reading_ = Reading::preamble;
    Form form_ = Form::opening;
    std::string tag_name_;
    std::string parameter_;
    std::string value_;
    /// Since the end of the last tag.
    std::string text_;
    bool text_starts_literally_ = false;

    ElementId current_ = ElementId::none;
    std::vector<ElementId> open_;
    ElementId last_top_level_ = ElementId::none;
    ElementId first_text_box_ = ElementId::none;
    ElementId last_text_box_ = ElementId::none;
};

}  // namespace

ElementId wle_parse_layout(Elements& elements, std::string_view text, const StyleMap* styles,
                           const Constants* constants, ElementId parent) {
    if (!styles) {
        throw MarkupError(
            "Style data is -1 (not found). Please check your parameters to wle_parse_layout");
    }
    return TagReader(elements, text, *styles, constants, parent).read();
}

std::string escape_markup(std::string_view text) {
    // The reader drops leading white space before it looks for the "@" of a constant.
    const std::size_t first_shown = text.find_first_not_of(" \t\r\n");
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (needs_escape(text[i]) || (i == first_shown && text[i] == '@')) escaped += '\\';
        escaped += text[i];
    }
    return escaped;
}

}  // namespace layout
