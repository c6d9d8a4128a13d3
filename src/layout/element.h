// One node of a window: a number for each property, four texts, and what the element owns. Every
// property is stored in its own kind, so whatever markup gives it can be used without a check.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "base/value.h"
#include "layout/property.h"
#include "platform/canvas.h"

namespace layout {

using base::Rect;
using base::Vec2;

/// Numbers are used again once their element is destroyed.
enum class ElementId : int { none = -1 };

enum class Kind : int {
    /// A copy of an element, at one end of its tween.
    snapshot = -1,
    label = 1,
    textbox = 2,
    caption = 4,
    spinner = 5,
    arrow = 8,
    multielement = 10,
    container = 11,
    canvas = 12,
    scrollbox = 13,
};

/// Each has the number of the property of its name.
enum class State : int {
    none = -1,
    on_hover = 43,
    on_unhover,
    on_open,
    on_close,
    on_special,
    on_unspecial,
    on_extrawindow,
    on_unextrawindow,
    on_error,
    on_unerror = 69,
};
inline constexpr std::size_t state_count = 10;

using Style = std::map<Property, base::Value>;

/// The styles that an element takes in its states, each known by the number it was bound with. A
/// copy of the element shares them, since no style changes once it is bound.
class StateStyles {
public:
    /// Null where the state has none.
    const Style* find(State state) const;
    /// The number of the state's style, or -1 where it has none.
    double handle(State state) const;
    void bind(State state, const Style& style, double handle);
    bool empty() const;

private:
    struct Bound {
        std::shared_ptr<const Style> style;
        double handle = -1;
    };
    std::array<Bound, state_count> styles_;
};

class Element {
public:
    explicit Element(Kind kind);

    std::string name;
    std::string tag_name;
    std::string text;
    std::string tip_text;
    StateStyles state_styles;
    /// Of a scroll box: the band of its content that is in view.
    platform::Surface surface;

    double& operator[](Property property) { return numbers_[static_cast<std::size_t>(property)]; }
    double operator[](Property property) const {
        return numbers_[static_cast<std::size_t>(property)];
    }

    /// A state reads the number of its style. Children, the surface and the subtree cache are not
    /// values, and read as -1.
    base::ValueView get(Property property) const;
    /// Converts the value to the property's kind: a text in the four texts, a number where the
    /// engine computes with it. The reserved properties keep either. What the engine holds stays
    /// as it is.
    void set(Property property, base::ValueView value);
    void apply(const Style& style);

    bool is(Property flag) const { return base::is_true((*this)[flag]); }
    base::Colour colour(Property property) const {
        return base::Colour::from_number((*this)[property]);
    }
    ElementId link(Property property) const {
        return platform::to_id<ElementId>((*this)[property]);
    }
    void set_link(Property property, ElementId id) { (*this)[property] = platform::to_number(id); }

    Kind kind() const { return Kind{base::nearest((*this)[Property::element_type])}; }
    bool shows_text() const;
    /// Only the engine makes the snapshots, so a `tween` stored without them starts nothing.
    bool is_tweening() const {
        return is(Property::tween) && link(Property::tween_from) != ElementId::none &&
               link(Property::tween_to) != ElementId::none;
    }
    State last_perform() const { return platform::to_id<State>((*this)[Property::last_perform]); }

    Rect box() const;
    void set_box(const Rect& box);
    Rect without_padding(const Rect& box) const;

private:
    std::array<double, property_count> numbers_;
    /// What the reserved properties were given, which nothing reads.
    std::array<base::Value, 4> reserved_;
};

}  // namespace layout
