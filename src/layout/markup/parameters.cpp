#include "layout/markup/parameters.h"

#include "layout/markup/values.h"

namespace layout {
namespace {

constexpr std::pair<std::string_view, Kind> tags[] = {
    {"label", Kind::label},
    {"button", Kind::label},
    {"textbox", Kind::textbox},
    {"arrow", Kind::arrow},
    {"multielement", Kind::multielement},
    {"container", Kind::container},
    {"canvas", Kind::canvas},
    {"scrollbox", Kind::scrollbox},
};

constexpr std::pair<std::string_view, State> state_parameters[] = {
    {"hover", State::on_hover},
    {"unhover", State::on_unhover},
    {"open", State::on_open},
    {"onopen", State::on_open},
    {"close", State::on_close},
    {"onclose", State::on_close},
    {"special", State::on_special},
    {"onspecial", State::on_special},
    {"unspecial", State::on_unspecial},
    {"onunspecial", State::on_unspecial},
    {"extrawindow", State::on_extrawindow},
    {"onextrawindow", State::on_extrawindow},
    {"unextrawindow", State::on_unextrawindow},
    {"onunextrawindow", State::on_unextrawindow},
    {"error", State::on_error},
    {"onerror", State::on_error},
    {"unerror", State::on_unerror},
    {"onunerror", State::on_unerror},
};

template <class Meaning, std::size_t Count>
std::optional<Meaning> look_up(const std::pair<std::string_view, Meaning> (&table)[Count],
                               std::string_view word) {
    for (const auto& [known, meaning] : table) {
        if (known == word) return meaning;
    }
    return std::nullopt;
}

void assign(Element& element, std::string_view assignment, const Constants* constants) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) throw MarkupError(no_such_property(""));
    const std::string_view name = assignment.substr(0, equals);
    const base::Value value = wle_parse_value(assignment.substr(equals + 1), constants);
    const auto property = find_property(name);
    if (!property || !is_settable(*property)) {
        throw MarkupError(no_such_property(name));
    }
    element.set(*property, value);
}

}  // namespace

std::optional<Kind> kind_of_tag(std::string_view tag_name) {
    return look_up(tags, tag_name);
}

void apply_parameter(Elements& elements, ElementId id, std::string_view parameter,
                     std::string_view value, const StyleMap& styles, const Constants* constants) {
    Element& element = elements[id];
    if (parameter == "name") {
        element.name = value;
    } else if (parameter == "property") {
        assign(element, value, constants);
    } else if (const Style& style = styles.wle_find_style(value); parameter == "style") {
        element.apply(style);
    } else if (const auto state = look_up(state_parameters, parameter)) {
        elements.bind_state_style(id, *state, style);
    } else {
        throw MarkupError("Unknown parameter name '", parameter, "'");
    }
}

std::string element_text(std::string_view written, const Constants* constants,
                         bool starts_literally) {
    written.remove_prefix(std::min(written.find_first_not_of(' '), written.size()));
    if (written.starts_with('@')) return wle_parse_value(written, constants).to_text();
    if (written.starts_with("\\@") && !starts_literally) written.remove_prefix(1);
    return std::string(written);
}

}  // namespace layout
