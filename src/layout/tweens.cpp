/*
 * Runs an element's change of look between two snapshot copies of it. wle_tween() makes both
 * copies, perform() writes a state's style into the second, and advance() blends the element
 * between them by its progress in tween_proc. When that reaches 1, finish() copies one snapshot
 * over the element, drops the tween and registers the tween_end event. advance() follows the
 * element's links to both snapshots, so it may be called only while a tween runs.
 */
#include "layout/tweens.h"

#include "layout/easing.h"
#include "platform/pacer.h"

namespace layout {
namespace {

using enum Property;

constexpr Property eased_numbers[] = {arrow_length,          arrow_size,        alpha,
                                      background_alpha,      border_size,       drop_shadow,
                                      drop_shadow_intensity, drop_shadow_spread};
constexpr Property eased_colours[] = {background_1, background_2, background_3, background_4,
                                      color};
constexpr Property eased_geometry[] = {x1,
                                       y1,
                                       x2,
                                       y2,
                                       content_w,
                                       content_h,
                                       content_min_w,
                                       content_min_h,
                                       render_min_width,
                                       render_max_width,
                                       render_min_height,
                                       render_max_height};

/// These go on changing while a tween runs, so its snapshots hold them out of date.
constexpr Property kept_through_tween[] = {scroll, momentum,         drag_scroll, drag_canvas,
                                           drag_y, scrollbar_height, animation};

/// In seconds.
constexpr double shortest_tween = 0.0001;

bool is_shake(const Style& style) {
    const auto type = style.find(tween_type);
    return type != style.end() && type->second.to_real() == platform::to_number(Easing::shake);
}

void blend(Element& element, const Element& from, const Element& to, double amount,
           bool with_geometry) {
    const auto blend_numbers = [&](std::span<const Property> properties) {
        for (const Property each : properties) {
            element[each] = std::lerp(from[each], to[each], amount);
        }
    };
    blend_numbers(eased_numbers);
    if (with_geometry) blend_numbers(eased_geometry);
    for (const Property each : eased_colours) {
        element[each] = base::mix(from.colour(each), to.colour(each), amount).number();
    }
}

}  // namespace

ElementId Tweens::wle_tween(ElementId id) {
    if (!elements_.is_node(id)) return ElementId::none;
    Element& element = elements_[id];
    elements_.drop_tween(element);
    for (const Property end : {tween_from, tween_to}) {
        element.set_link(end, elements_.wle_create(Kind::snapshot));
        // Both copies start out alike, so a property that the caller does not write into the
        // target blends between equal values.
        elements_.wle_copy(element.link(end), id);
    }
    element[tween] = 1;
    elements_[element.link(tween_to)][content_changed] = 1;
    return element.link(tween_to);
}

void Tweens::wle_perform(ElementId id, State state, Reach reach) {
    if (reach == Reach::subtree) {
        for (const SubtreeEntry& entry : elements_.subtree(id)) perform(entry.id, state);
    } else if (elements_.is_node(id)) {
        perform(id, state);
    }
}

void Tweens::perform(ElementId id, State state) {
    Element& element = elements_[id];
    const Style* style = element.state_styles.find(state);
    if (!style || element.last_perform() == state) return;
    if (is_shake(*style) && element.is_tweening()) return;

    Element& target = elements_[wle_tween(id)];
    for (const auto& [property, value] : *style) {
        target.set(property, value);
        if (role_of(property) == Role::placing) target[tween_affects_position] = 1;
    }
    if (is_shake(*style)) return;
    // The mark goes on the target too, because finish() copies the target over the element and
    // would bring back the earlier state's mark.
    element[last_perform] = target[last_perform] = platform::to_number(state);
}

bool Tweens::is_moving(const Element& element) const {
    return element.is_tweening() && elements_[element.link(tween_to)].is(tween_affects_position);
}

void Tweens::advance(ElementId id, bool& needs_layout) {
    Element& element = elements_[id];
    Element& target = elements_[element.link(tween_to)];
    const Easing easing = easing_of(target);

    // The first step asks for a layout through the caller's flag, and whenever that flag is set
    // the geometry is blended in the same step.
    if (element[tween_proc] == 0) needs_layout = true;
    if (needs_layout) target[tween_affects_position] = 1;
    blend(element, elements_[element.link(tween_from)], target, eased(easing, element[tween_proc]),
          target.is(tween_affects_position));

    // Progress grows after the blend, so the first step uses progress 0. At 60 frames per second a
    // tween_speed of 0.5 adds 1/30 a step, about 30 steps in all; a speed of 0 is raised to
    // shortest_tween and ends in its first step.
    element[tween_proc] +=
        1 / (platform::frames_per_second * std::max(target[tween_speed], shortest_tween));
    if (element[tween_proc] >= 1) {
        // A shake ends where it began, so the from-snapshot is copied back and what its style
        // wrote into the target is dropped.
        finish(id, element.link(easing == Easing::shake ? tween_from : tween_to));
    }
}

Easing Tweens::easing_of(const Element& target) const {
    for (const Easing easing : {Easing::linear, Easing::sine, Easing::ease, Easing::shake}) {
        if (target[tween_type] == platform::to_number(easing)) return easing;
    }
    dialogs_.fatal_error("Unknown tween type " + base::number_to_text(target[tween_type]));
}

void Tweens::finish(ElementId id, ElementId snapshot) {
    Element& element = elements_[id];
    Element& last = elements_[snapshot];
    // The copy below overwrites the element with the snapshot, so whatever changed during the
    // tween has to go into the snapshot first; otherwise the scroll position and text typed
    // meanwhile would jump back to the tween's start.
    for (const Property each : kept_through_tween) last[each] = element[each];
    if (element.is(content_changed) || last.text != element.text) last[content_changed] = 1;
    last.text = element.text;

    // The copy brings the snapshot's `tween` and `tween_proc` too, which the end clears.
    elements_.wle_copy(id, snapshot);
    elements_.drop_tween(element);
    events_.wle_register_event(id, EventName::tween_end);
}

}  // namespace layout
