#include "layout/engine.h"

#include "layout/markup/tags.h"
#include "layout/markup/values.h"
#include "layout/measure.h"
#include "layout/place.h"

namespace layout {
namespace {

constexpr int layouts_at_load = 10;

/// Between the first "<name>" and the first "</name>"; empty unless both are there, in that order.
std::string_view section(std::string_view document, const std::string& name) {
    const std::string opening = "<" + name + ">";
    const std::size_t start = document.find(opening);
    const std::size_t end = document.find("</" + name + ">");
    if (end == std::string_view::npos || start > end) return {};
    return document.substr(0, end).substr(start + opening.size());
}

}  // namespace

Engine::Engine(platform::Runtime& runtime)
    : elements(runtime.dialogs),
      events(elements),
      tweens(elements, events, runtime.dialogs),
      text_boxes(elements, events, fonts, runtime.input, runtime.canvas),
      runtime_(runtime),
      painter_(runtime, elements, fonts, text_boxes),
      stepper_(runtime, elements, events, tweens, text_boxes, painter_) {}

auto Engine::reporting_faults(auto read) {
    try {
        return read();
    } catch (const MarkupError& error) {
        runtime_.dialogs.fatal_error(error.what());
    }
}

void Engine::wle_set_constant(base::ValueView name, base::ValueView value) {
    constant_map_.insert_or_assign("@" + name.to_text(), base::Value(value));
}

base::Value Engine::wle_parse_value(std::string_view text) {
    return reporting_faults([&] { return layout::wle_parse_value(text, &constant_map_); });
}

ElementId Engine::wle_load(std::string_view document) {
    const ElementId root = reporting_faults([&] { return read_document(document); });
    fonts.fill(runtime_.fonts, runtime_.canvas);
    for (int i = 0; i < layouts_at_load; ++i) {
        wle_position(root, Rect::at({}, runtime_.rooms.size()));
    }
    return root;
}

ElementId Engine::read_document(std::string_view text) {
    Document document{.constants = wle_parse_valuelist(section(text, "constants"), &constant_map_)};
    document.constants.insert(constant_map_.begin(), constant_map_.end());
    wle_parse_styles(section(text, "styles"), document.styles, &document.constants);
    const ElementId root = wle_parse_layout(elements, section(text, "layout"), &document.styles,
                                            &document.constants, ElementId::none);
    if (root == ElementId::none) throw MarkupError("The layout section holds no element");
    documents_.emplace(root, std::move(document));
    return root;
}

void Engine::wle_replace_children(ElementId root, ElementId parent, std::string_view layout_text) {
    if (!elements.is_node(parent)) return;
    wle_destroy(parent, true);
    reporting_faults([&] {
        wle_parse_layout(elements, layout_text, wle_get_styledata(root), wle_get_constantdata(root),
                         parent);
    });
    for (const ElementId id : {root, parent}) elements.wle_set(id, Property::content_changed, 1);
}

void Engine::wle_destroy(ElementId id, bool children_only) {
    elements.destroy(id, children_only);
    events.forget_destroyed();
    if (!elements.is_node(text_boxes.focus_item)) text_boxes.focus_item = ElementId::none;
    const auto is_gone = [this](const auto& entry) { return !elements.is_node(entry.first); };
    std::erase_if(documents_, is_gone);
    std::erase_if(areas_, is_gone);
}

const StyleMap* Engine::wle_get_styledata(ElementId root) const {
    const auto found = documents_.find(root);
    return found == documents_.end() ? nullptr : &found->second.styles;
}

const Constants* Engine::wle_get_constantdata(ElementId root) const {
    const auto found = documents_.find(root);
    return found == documents_.end() ? nullptr : &found->second.constants;
}

void Engine::wle_tick(ElementId root, const Rect& area) {
    const ElementHandle window = elements.handle(root);
    if (!elements.is_node(root)) return;
    // New children are laid out before the step renders the content of the scroll boxes, where the
    // tree was drawn: the pointer is taken as the player saw it, and the area may have moved since.
    if (elements[root].is(Property::content_changed)) {
        const auto laid_out = areas_.find(root);
        wle_position(root, laid_out == areas_.end() ? area : laid_out->second);
    }
    const bool needs_layout = wle_step(root, runtime_.input.room_pointer());
    // The event filter may have destroyed the window.
    if (elements.id_of(window) != root) return;
    if (needs_layout || elements[root].box() != area) wle_position(root, area);
}

void Engine::wle_position(ElementId root, const Rect& area) {
    measure_tree(elements, root, fonts, runtime_.canvas);
    place_tree(elements, root, area, runtime_.rooms.size());
    if (elements.is_node(root)) areas_.insert_or_assign(root, area);
}

void Engine::wle_draw(ElementId root, Cull cull) {
    // A change made after the tick, by a handler or a later step of the frame.
    if (const auto area = areas_.find(root); area != areas_.end() && elements.is_node(root) &&
                                             elements[root].is(Property::content_changed)) {
        wle_position(root, area->second);
    }
    painter_.draw_tree(root, cull);
}

}  // namespace layout
