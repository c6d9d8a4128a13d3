#include "layout/element.h"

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

}  // namespace

using enum Property;

Element::Element(Kind kind) {
    for (const PropertyInfo& info : all_properties()) (*this)[info.property] = info.initial;
    (*this)[element_type] = platform::to_number(kind);
    if (kind == Kind::multielement || kind == Kind::container || kind == Kind::canvas) {
        (*this)[width] = (*this)[height] = size_max;
    }
}

base::ValueView Element::get(Property property) const {
    if (const auto member = text_member(property)) return this->*member;
    return (*this)[property];
}

void Element::set(Property property, base::ValueView value) {
    if (role_of(property) == Role::internal) return;
    if (const auto member = text_member(property)) {
        this->*member = value.to_text();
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
