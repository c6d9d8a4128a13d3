/*
 * Works out how small and how large each element may become, children before parents. For each
 * element the content size comes from `measure_text` or from `gather`, and `apply_size_rule` turns
 * it into `render_min` and `render_max` on both axes. The parent's own `gather` then reads those
 * two, so the reverse walk in `measure_tree` is what makes the sums right.
 */
#include "layout/measure.h"

#include <ranges>

#include "layout/axis.h"

namespace layout {
namespace {

using enum Property;

/// What a scroll box counts its content as, however tall that is.
constexpr double scroll_box_content_height = 64;

// With content 100 and padding 10, `size_min` gives 110 to 110 and `size_max` gives 110 with no
// upper limit. `size_preferred` ignores the content: a least of 50 and a preferred size of 200
// give 60 to 210. Any other rule is itself the size, so 80 gives 90 to 90.
void apply_size_rule(Element& element, const Axis& axis, double content) {
    const double padding = axis.padding(element);
    double& least = element[axis.render_min];
    double& most = element[axis.render_max];
    switch (base::nearest(element[axis.rule])) {
        case size_min: least = most = content + padding; break;
        case size_max:
            least = content + padding;
            most = unbounded;
            break;
        case size_preferred:
            least = element[axis.least] + padding;
            most = element[axis.preferred] + padding;
            break;
        default: least = most = element[axis.rule] + padding;
    }
}

void wle_set_renderwh(Element& element, Vec2 content) {
    apply_size_rule(element, horizontal, content.x);
    apply_size_rule(element, vertical, content.y);
}

struct Measurer {
    const Elements& elements;
    const FontSlots& fonts;
    platform::Canvas& canvas;

    void measure(Element& element, std::span<const ElementId> children) const {
        const Kind kind = element.kind();
        switch (kind) {
            case Kind::label:
            case Kind::textbox:
            case Kind::caption:
                // An unchanged text keeps the size stored by an earlier measurement.
                if (element.is(content_changed)) measure_text(element);
                [[fallthrough]];
            case Kind::arrow:
            case Kind::spinner:
                // These kinds have a single content size, and `wle_set_renderwh` is given the
                // minimum fields, so they must be filled here.
                element[content_min_w] = element[content_w];
                element[content_min_h] = element[content_h];
                break;
            case Kind::multielement:
            case Kind::container:
            case Kind::canvas:
            case Kind::scrollbox: {
                // A multielement is a row: widths add up and the tallest child sets the height.
                // The others are columns, unless `overlapping` makes the largest child count on
                // both axes.
                const bool is_row = kind == Kind::multielement;
                gather(element, children, horizontal, is_row);
                gather(element, children, vertical, !is_row && !element.is(overlapping));
                break;
            }
            default: return;
        }
        // A scroll box takes its width from the greatest widths of its children, not from their
        // least.
        wle_set_renderwh(element, kind == Kind::scrollbox
                                      ? Vec2{element[content_w], scroll_box_content_height}
                                      : Vec2{element[content_min_w], element[content_min_h]});
    }

    // The height of a wrapped text is taken at the width the box has now, before this pass's
    // results are used to place it.
    void measure_text(Element& element) const {
        canvas.pen.font = fonts.font_of(element);
        const auto wrapped_at = [&](double width) {
            return canvas.text_size(element.text, {.wrap_width = width});
        };
        // Wrapped at one pixel, a text is as wide as its widest word.
        const Vec2 size = element.is(text_wrapping)
                              ? Vec2{wrapped_at(1).x, wrapped_at(element.box().width()).y}
                              : canvas.text_size(element.text);
        element[content_w] = size.x;
        element[content_h] = size.y;
        element[content_changed] = 0;
    }

    /// Children that follow one another on the axis add up; otherwise the largest counts.
    void gather(Element& parent, std::span<const ElementId> children, const Axis& axis,
                bool in_sequence) const {
        // Sizes 30 and 50 join to 80 in sequence and to 50 otherwise. Without children both totals
        // stay 0.
        const auto join = [in_sequence](double so_far, double size) {
            return in_sequence ? so_far + size : std::max(so_far, size);
        };
        double least = 0;
        double most = 0;
        for (const ElementId id : children) {
            const Element& child = elements[id];
            // Margins are added here because a child's own render sizes hold only its content and
            // padding.
            least = join(least, axis.with_margins(child, child[axis.render_min]));
            most = join(most, axis.with_margins(child, child[axis.render_max]));
        }
        parent[axis.content_min] = least;
        parent[axis.content] = most;
    }
};

}  // namespace

void measure_tree(Elements& elements, ElementId root, const FontSlots& fonts,
                  platform::Canvas& canvas) {
    const Measurer measurer{elements, fonts, canvas};
    for (const SubtreeEntry& entry : std::views::reverse(elements.subtree(root))) {
        Element& element = elements[entry.id];
        const auto children = elements.children(entry.id);
        if (element.is_tweening()) {
            // Both snapshots are measured with the live element's children, while the live
            // element's own sizes stay untouched.
            measurer.measure(elements[element.link(tween_from)], children);
            measurer.measure(elements[element.link(tween_to)], children);
        } else {
            measurer.measure(element, children);
        }
    }
}

}  // namespace layout
