/*
 * Gives each element its rectangle, from the root down. `place_tree` sets the root's box, and then
 * a `Placer` for each parent divides the parent's inner space among its children, so a parent must
 * have its own rectangle first. It relies on the render sizes and content totals that measuring
 * left in the elements. Where a child is tweening, extra sweeps place its two snapshots before the
 * live one.
 */
#include "layout/place.h"

#include <algorithm>

#include "layout/axis.h"
#include "layout/scroll_box.h"

namespace layout {
namespace {

/// What stands for a tweening child while its siblings are placed.
enum class Sweep { to_snapshots, from_snapshots, live };

/// A stretch of one axis.
struct Span {
    double start = 0;
    double end = 0;

    double length() const { return end - start; }
};

// A parent from 100 to 300 with paddings 10 and 20 leaves 110 to 280.
Span inner_span(const Element& parent, const Axis& axis) {
    return {parent[axis.start] + parent[axis.padding_before],
            parent[axis.end] - parent[axis.padding_after]};
}

/// The child's greatest size that `available` allows, but not less than its least.
double clamped_size(const Element& child, const Axis& axis, double available) {
    // With a least of 50 and a greatest of 200, 120 available gives 120, 30 gives 50 and 500 gives
    // 200.
    return std::min(child[axis.render_max], std::max(child[axis.render_min], available));
}

/// One sweep over the children of one parent.
class Placer {
public:
    // Keeps references into `elements`, so it is meant to live for one sweep only.
    Placer(Elements& elements, ElementId parent, Sweep sweep, Vec2 room_size)
        : elements_(elements),
          parent_(elements[parent]),
          children_(elements.children(parent)),
          sweep_(sweep),
          room_size_(room_size) {}

    void place_children() {
        const Kind kind = parent_.kind();
        if (kind == Kind::multielement) {
            flow(horizontal, vertical);
        } else if (kind == Kind::scrollbox) {
            fill_scroll_box();
        } else if (kind == Kind::container || kind == Kind::canvas) {
            parent_.is(Property::overlapping) ? overlap() : flow(vertical, horizontal);
        }
    }

private:
    // A child that is not tweening stands for itself in all sweeps, so it is placed anew each time
    // and the last sweep decides where it stays.
    Element& wle_grab_element(ElementId id) {
        Element& child = elements_[id];
        if (sweep_ == Sweep::live || !child.is_tweening()) return child;
        return elements_[child.link(sweep_ == Sweep::to_snapshots ? Property::tween_to
                                                                  : Property::tween_from)];
    }

    // Each child gets its least size plus a share of the free room in proportion to how far it can
    // grow. With 400 inside, a child fixed at 100 and one from 50 to `unbounded`, 250 are free:
    // the fixed one has no range and stays at 100, and the other comes to about 300. The test for
    // `most` avoids dividing by zero when there is nothing to share among.
    void flow(const Axis& along, const Axis& across) {
        Span rest = inner_span(parent_, along);
        const Span breadth = inner_span(parent_, across);
        const double most = parent_[along.content];
        const double spare = most > 0 ? (rest.length() - parent_[along.content_min]) / most : 0;
        for (const ElementId id : children_) {
            Element& child = wle_grab_element(id);
            const double least = child[along.render_min];
            const double size = std::min(child[along.render_max],
                                         least + (child[along.render_max] - least) * spare);
            // Across the flow the children do not compete: each may take the whole breadth less
            // its margins, up to its greatest size. The returned amount is of no use here.
            wle_element_position(child, across, breadth,
                                 std::min(child[across.render_max],
                                          across.without_margins(child, breadth.length())));
            // Only this axis moves `rest` on. A centred or floating child returns 0, so the next
            // one starts at the same place.
            rest.start += wle_element_position(child, along, rest, size);
        }
    }

    /// Here the margins lie inside the child's size, and floats and centring play no part.
    void overlap() {
        for (const ElementId id : children_) {
            Element& child = wle_grab_element(id);
            // In the live sweep this leaves the rectangle of a tweening child alone.
            if (child.is_tweening()) continue;
            for (const Axis* axis : {&horizontal, &vertical}) {
                const Span inner = inner_span(parent_, *axis);
                const double start = inner.start + shift(child, *axis);
                child[axis->start] = start + child[axis->margin_before];
                // With a start of 100, a size of 50 and margins 5 and 10, the child runs from 105
                // to 140.
                child[axis->end] =
                    start - child[axis->margin_after] + clamped_size(child, *axis, inner.length());
            }
        }
    }

    /// In the box's content coordinates, which its padding narrows but does not move.
    void fill_scroll_box() {
        const double width = parent_.box().width() - parent_[Property::padding_left] -
                             parent_[Property::padding_right] - scroll_bar_width;
        const Span breadth{0, width};
        // There is no bottom to keep to, so each child gets its greatest height.
        Span rest{0, unbounded};
        for (const ElementId id : children_) {
            Element& child = wle_grab_element(id);
            wle_element_position(child, horizontal, breadth,
                                 clamped_size(child, horizontal, breadth.length()));
            rest.start += wle_element_position(child, vertical, rest, child[vertical.render_max]);
        }
        // Replaces the sum from measuring with the height really used, without centred and
        // floating children. The scroll bar is drawn from this figure.
        parent_[Property::content_h] = rest.start;
    }

    /// Places the child on one axis, and returns how much of the slot it takes from its followers.
    double wle_element_position(Element& child, const Axis& axis, Span slot, double size) const {
        // `slot` is a copy, so taking off the margins does not disturb the caller's span.
        slot = {slot.start + child[axis.margin_before], slot.end - child[axis.margin_after]};
        const bool centred = child.is(Property::center);
        const bool floats = child.is(axis.floats);
        const double taken = centred || floats ? 0 : axis.with_margins(child, size);
        // The amount is worked out before this return, so a tweening child still holds its place
        // among its siblings although its rectangle is not written.
        if (child.is_tweening()) return taken;
        double& start = child[axis.start];
        double& end = child[axis.end];
        if (centred) {
            // Centring goes before floating when both are set. A size of 50 in a slot from 0 to
            // 200 runs from 75 to 125.
            const double middle = (slot.start + slot.end) / 2 + shift(child, axis);
            start = middle - size / 2;
            end = middle + size / 2;
        } else if (floats) {
            // A floating child is set against the far end of the slot.
            end = slot.end + shift(child, axis);
            start = end - size;
        } else {
            start = slot.start + shift(child, axis);
            end = start + size;
        }
        return taken;
    }

    // The offset is a fraction of the room and not of the parent: 0.1 in a room 1920 wide moves
    // the child by 192. It is not part of the amount taken, so followers do not move with it.
    double shift(const Element& child, const Axis& axis) const {
        return child[axis.offset] * room_size_.*axis.coordinate;
    }

    Elements& elements_;
    Element& parent_;
    std::span<const ElementId> children_;
    Sweep sweep_;
    Vec2 room_size_;
};

}  // namespace

void place_tree(Elements& elements, ElementId root, const Rect& area, Vec2 room_size) {
    if (!elements.is_node(root)) return;
    // Must come before the loop, where the root's children are placed from this box.
    elements[root].set_box(area);
    const auto is_tweening = [&](ElementId id) { return elements[id].is_tweening(); };
    for (const SubtreeEntry& parent : elements.subtree(root)) {
        if (std::ranges::any_of(elements.children(parent.id), is_tweening)) {
            // Each snapshot sweep lays out all the siblings as if the tween stood at that end,
            // which also moves those that are not tweening. The live sweep has to come last to put
            // them where they belong now.
            Placer(elements, parent.id, Sweep::to_snapshots, room_size).place_children();
            Placer(elements, parent.id, Sweep::from_snapshots, room_size).place_children();
        }
        Placer(elements, parent.id, Sweep::live, room_size).place_children();
    }
}

}  // namespace layout
