#include "layout/element.h"

#include <algorithm>
#include <optional>

#include "base/member.h"

namespace layout {
namespace {

/// Null for a property that is a number.
constexpr base::Member<Element, std::string> text_member(Property property) {
    switch (property) {
        case Property::name: return &Element::name;
        case Property::tag_name: return &Element::tag_name;
        case Property::text: return &Element::text;
        case Property::tip_text: return &Element::tip_text;
        default: return nullptr;
    }
}

constexpr State states[] = {State::on_hover,       State::on_unhover,       State::on_open,
                            State::on_close,       State::on_special,       State::on_unspecial,
                            State::on_extrawindow, State::on_unextrawindow, State::on_error,
                            State::on_unerror};
static_assert(std::size(states) == state_count);

constexpr Property reserved[] = {Property::unused11, Property::unused12, Property::unused3,
                                 Property::unused6};
static_assert(std::size(reserved) == 4);

/// Where the value stands in the table; none when it is not there.
template <class T, std::size_t size>
std::optional<std::size_t> index_in(const T (&table)[size], T value) {
    const auto* found = std::ranges::find(table, value);
    if (found == std::end(table)) return std::nullopt;
    return found - std::begin(table);
}

/// The index of the state's style; none for what is no state.
std::optional<std::size_t> index_of(State state) {
    return index_in(states, state);
}

std::optional<std::size_t> reserved_index(Property property) {
    return index_in(reserved, property);
}

}  // namespace

using enum Property;

const Style* StateStyles::find(State state) const {
    const auto index = index_of(state);
    return index ? styles_.at(*index).style.get() : nullptr;
}

double StateStyles::handle(State state) const {
    const auto index = index_of(state);
    return index ? styles_.at(*index).handle : -1;
}

void StateStyles::bind(State state, const Style& style, double handle) {
    if (const auto index = index_of(state)) {
        styles_.at(*index) = {std::make_shared<const Style>(style), handle};
    }
}

bool StateStyles::empty() const {
    return std::ranges::none_of(styles_, [](const Bound& bound) { return bound.style != nullptr; });
}

Element::Element(Kind kind) {
    for (const PropertyInfo& info : all_properties()) (*this)[info.property] = info.initial;
    (*this)[element_type] = platform::to_number(kind);
    if (kind == Kind::multielement || kind == Kind::container || kind == Kind::canvas) {
        (*this)[width] = (*this)[height] = size_max;
    }
}

base::ValueView Element::get(Property property) const {
    if (const auto member = text_member(property)) return this->*member;
    if (const auto index = reserved_index(property)) return reserved_.at(*index);
    if (const State state{static_cast<int>(property)}; index_of(state)) {
        return state_styles.handle(state);
    }
    return (*this)[property];
}

void Element::set(Property property, base::ValueView value) {
    if (!is_settable(property)) return;
    if (const auto member = text_member(property)) {
        this->*member = value.to_text();
    } else if (const auto index = reserved_index(property)) {
        reserved_.at(*index) = base::Value(value);
    } else {
        (*this)[property] = base::finite_or(value.to_real(), 0);
    }
}

void Element::apply(const Style& style) {
    for (const auto& [property, value] : style) set(property, value);
}

bool Element::shows_text() const {
    const Kind own = kind();
    return own == Kind::label || own == Kind::textbox || own == Kind::caption;
}

Rect Element::box() const {
    return {(*this)[x1], (*this)[y1], (*this)[x2], (*this)[y2]};
}

void Element::set_box(const Rect& box) {
    (*this)[x1] = box.left;
    (*this)[y1] = box.top;
    (*this)[x2] = box.right;
    (*this)[y2] = box.bottom;
}

Rect Element::without_padding(const Rect& box) const {
    return {box.left + (*this)[padding_left], box.top + (*this)[padding_top],
            box.right - (*this)[padding_right], box.bottom - (*this)[padding_bottom]};
}

}  // namespace layout
