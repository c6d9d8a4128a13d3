/*
 * Walks the window's tree as one flat list in which each entry knows where its subtree ends, so a
 * subtree is skipped by jumping to that index. A scroll box met on the way pushes a level, which
 * steps and draws the box's children before the walk below it resumes. An inner box has thus
 * filled its surface before the outer child that contains it is drawn. Events raised during the
 * walk are offered only after it has ended.
 */
#include "layout/stepper.h"

#include <algorithm>
#include <utility>

#include "layout/decoration.h"
#include "layout/scroll_box.h"

namespace layout {
namespace {

using enum Property;
using platform::Button;

/// In degrees a step.
constexpr double spinner_speed = 5;

/// Unlike `Rect::contains`, with all four edges.
bool covers(const Rect& box, Vec2 point) {
    // Two elements that share an edge are both covered by a point on it.
    return point.x >= box.left && point.x <= box.right && point.y >= box.top &&
           point.y <= box.bottom;
}

/// Outside the box the pointer is kept off the content, of which a row may be partly hidden there.
Vec2 in_content(const Element& box, const Pointer& pointer) {
    Vec2 position = pointer.position - box.box().top_left() + Vec2{0, box[scroll]};
    // No finite rectangle covers this x, so rows that were hovered are still stepped and receive
    // their unhover. For a pointer inside, a box at (100, 50) scrolled by 300 turns (120, 80) into
    // (20, 330).
    if (!pointer.over) position.x = -std::numeric_limits<double>::infinity();
    return position;
}

/// The surface holds only the band of the content that is in view.
platform::Canvas::Redirection into_surface(platform::Canvas& canvas, const Element& box,
                                           const Rect& band) {
    return canvas.draw_into(box.surface, {0, std::round(band.top)});
}

}  // namespace

bool Stepper::step_window(ElementId root, Vec2 pointer) {
    bool needs_layout = false;
    {
        // The inner block ends the hold before `offer_raised` is called.
        const EventQueue::Hold hold(events_);
        needs_layout = walk(root, pointer);
    }
    events_.offer_raised();
    return needs_layout;
}

bool Stepper::walk(ElementId root, Vec2 pointer) {
    if (!elements_.is_node(root)) return false;
    entries_ = elements_.subtree(root);
    count_moving();
    levels_.push_back({.pointer = pointer});
    begin_walk(levels_.back(), 0);

    bool needs_layout = false;
    while (!levels_.empty()) {
        // Fetched anew in each round, because visiting a scroll box can grow the list and leave an
        // older reference dangling.
        Level& level = levels_.back();
        if (level.next_entry < level.walk_end) {
            visit_next(level);
        } else if (!walk_next_child(level)) {
            if (levels_.size() == 1) needs_layout = level.needs_layout;
            levels_.pop_back();
        }
    }
    return needs_layout;
}

void Stepper::count_moving() {
    const auto is_moving = [&](SubtreeEntry entry) {
        return tweens_.is_moving(elements_[entry.id]);
    };
    // Most steps have no such tween, and then no tree of the window has one.
    moving_before_.clear();
    if (std::ranges::none_of(entries_, is_moving)) return;
    moving_before_.resize(entries_.size() + 1);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Running totals, one longer than the entries. If only entry 2 of 4 moves they are 0, 0,
        // 0, 1, 1, and a tree from 1 up to 3 holds a moving tween because 1 > 0. They are taken
        // before any tween advances, so one that ends in this step still counts.
        moving_before_[i + 1] = moving_before_[i] + (is_moving(entries_[i]) ? 1 : 0);
    }
}

bool Stepper::holds_moving(std::size_t first) const {
    return !moving_before_.empty() &&
           moving_before_[entries_[first].winskip] > moving_before_[first];
}

void Stepper::begin_walk(Level& level, std::size_t first) {
    level.next_entry = first;
    level.walk_end = entries_[first].winskip;
    Element& tree = elements_[entries_[first].id];
    // Read before the flag is cleared below. A change marked later in the walk stays for a
    // following one.
    level.needs_layout = tree.is(content_changed) || holds_moving(first);
    // A text keeps the flag until it has been measured.
    if (!tree.shows_text()) tree[content_changed] = 0;
}

void Stepper::visit_next(Level& level) {
    const std::size_t entry = level.next_entry;
    const auto [id, skip] = entries_[entry];
    const Element& element = elements_[id];
    if (element.is_tweening()) tweens_.advance(id, level.needs_layout);
    const Kind kind = element.kind();
    // The content of a scroll box is not in room coordinates.
    const bool culled =
        level.box == ElementId::none && is_outside_room(element.box(), runtime_.rooms);
    // From entry 4 with a subtree ending at 9, the walk goes on at 9 if the element is culled or a
    // scroll box, and otherwise at 5. The tween of a culled element has already advanced by now,
    // but those of its descendants are passed over.
    level.next_entry = culled || kind == Kind::scrollbox ? skip : entry + 1;
    if (culled) return;

    // A scroll box opens a level, which `level` does not outlive.
    const Pointer pointer = test_pointer(id, level.pointer);
    switch (kind) {
        case Kind::textbox: text_boxes_.step(id, pointer); break;
        case Kind::scrollbox: open_scroll_box(entry, pointer); break;
        case Kind::spinner: elements_[id][animation] += spinner_speed; break;
        default: break;
    }
}

bool Stepper::walk_next_child(Level& level) {
    if (level.box == ElementId::none) return false;
    // Drawn only after its walk, so that the box shows the child as this step has left it.
    if (level.walked) draw_child(level, *std::exchange(level.walked, std::nullopt));
    while (level.next_child < level.children_end) {
        const std::size_t child = level.next_child;
        level.next_child = entries_[child].winskip;
        const Element& element = elements_[entries_[child].id];
        if (element[y2] < level.band.top || element[y1] > level.band.bottom) continue;
        // While the content moves, its children are drawn but not stepped, so they neither see the
        // pointer nor advance their tweens.
        if (!level.at_rest) {
            draw_child(level, child);
            continue;
        }
        level.walked = child;
        begin_walk(level, child);
        return true;
    }
    return false;
}

Pointer Stepper::test_pointer(ElementId id, Vec2 position) {
    Element& element = elements_[id];
    Pointer pointer{.position = position, .over = covers(element.box(), position)};
    // Only a crossing of the edge gets in here, so a resting pointer does not raise the event or
    // start the state again.
    if (pointer.over != element.is(mouse_hover)) {
        events_.wle_register_event(
            id, pointer.over ? EventName::mouse_hover : EventName::mouse_unhover);
        element[mouse_hover] = pointer.over;
        tweens_.wle_perform(id, pointer.over ? State::on_hover : State::on_unhover, Reach::element);
    }
    if (!pointer.over) return pointer;

    // The order of the tests keeps `held` false in the step of the press itself.
    if (runtime_.input.pressed(Button::left)) {
        pointer.pressed = true;
        events_.wle_register_event(id, EventName::mouse_press);
    } else if (runtime_.input.held(Button::left)) {
        pointer.held = true;
    } else if (runtime_.input.released(Button::left)) {
        events_.wle_register_event(id, EventName::mouse_release);
    }
    return pointer;
}

void Stepper::open_scroll_box(std::size_t entry, const Pointer& pointer) {
    const ElementId id = entries_[entry].id;
    Element& box = elements_[id];
    platform::Canvas& canvas = runtime_.canvas;
    if (!keep_surface(box, canvas)) return;
    const bool at_rest = move_content(box, pointer, runtime_.input);
    const Rect band = visible_band(box);
    if (band.empty()) return;

    {
        const auto redirection = into_surface(canvas, box, band);
        draw_content_backdrop(box, canvas);
    }
    // The new level has no walk under way, as both of its walk indices are 0, so its first round
    // goes straight to `walk_next_child`. Without children the two child indices are equal and it
    // closes at once.
    levels_.push_back({.box = id,
                       .pointer = in_content(box, pointer),
                       .band = band,
                       .at_rest = at_rest,
                       .next_child = entry + 1,
                       .children_end = entries_[entry].winskip});
}

void Stepper::draw_child(const Level& level, std::size_t child) {
    const auto redirection = into_surface(runtime_.canvas, elements_[level.box], level.band);
    painter_.draw_subtree(entries_, child, Cull::nothing);
}

}  // namespace layout
