#include "layout/elements.h"

#include <utility>

namespace layout {

ElementId Elements::wle_create(Kind kind) {
    if (winstack_.empty()) {
        winstack_.push_back(static_cast<ElementId>(winel_.size()));
        winel_.push_back(std::make_unique<Row>());
    }
    const ElementId id = winstack_.back();
    winstack_.pop_back();
    row(id).use = kind == Kind::snapshot ? Use::snapshot : Use::node;
    row(id).serial = ++made_;
    row(id).element = Element(kind);
    return id;
}

void Elements::wle_add(ElementId parent, ElementId child) {
    if (!is_node(parent) || !is_node(child) || row(child).parent != ElementId::none) return;
    row(parent).children.push_back(child);
    row(child).parent = parent;
    ++revision_;
}

ElementId Elements::wle_find(ElementId root, std::string_view name) const {
    for (const SubtreeEntry& entry : subtree(root)) {
        if ((*this)[entry.id].name == name) return entry.id;
    }
    return ElementId::none;
}

base::Value Elements::wle_get(ElementId id, Property property) const {
    const Element* element = find(id);
    return element ? base::Value(element->get(property)) : base::Value();
}

void Elements::wle_set(ElementId id, Property property, base::ValueView value) {
    if (Element* element = find(id)) element->set(property, value);
}

base::Value Elements::wle_get(ElementId id, std::string_view property_name) const {
    return wle_get(id, named(property_name));
}

void Elements::wle_set(ElementId id, std::string_view property_name, base::ValueView value) {
    wle_set(id, named(property_name), value);
}

Property Elements::named(std::string_view property_name) const {
    if (const auto property = find_property(property_name)) return *property;
    dialogs_.fatal_error(no_such_property(property_name));
}

void Elements::wle_copy(ElementId destination, ElementId source) {
    Element* to = find(destination);
    const Element* from = find(source);
    if (!to || !from) return;
    for (const PropertyInfo& info : all_properties()) {
        if (is_copied(info.property)) to->set(info.property, from->get(info.property));
    }
    to->state_styles = from->state_styles;
}

void Elements::bind_state_style(ElementId id, State state, const Style& style) {
    if (Element* element = find(id)) element->state_styles.bind(state, style, next_style_handle_++);
}

std::span<const ElementId> Elements::children(ElementId id) const {
    if (!is_node(id)) return {};
    return row(id).children;
}

std::span<const SubtreeEntry> Elements::subtree(ElementId holder) const {
    if (!is_node(holder)) return {};
    if (row(holder).cache_revision != revision_) wle_build_cache(holder);
    return row(holder).wincache;
}

void Elements::wle_build_cache(ElementId holder) const {
    struct Open {
        std::size_t entry;
        std::span<const ElementId> waiting;
    };

    std::vector<SubtreeEntry>& cache = row(holder).wincache;
    cache.assign(1, {holder});
    std::vector<Open> path{{0, row(holder).children}};
    while (!path.empty()) {
        Open& open = path.back();
        if (open.waiting.empty()) {
            cache[open.entry].winskip = static_cast<std::uint32_t>(cache.size());
            path.pop_back();
            continue;
        }
        const ElementId child = open.waiting.front();
        open.waiting = open.waiting.subspan(1);
        path.push_back({cache.size(), row(child).children});
        cache.push_back({child});
    }
    row(holder).cache_revision = revision_;
}

void Elements::drop_tween(Element& element) {
    for (const Property end : {Property::tween_from, Property::tween_to}) {
        if (element.link(end) != ElementId::none) wle_destroy_internal(element.link(end));
        element.set_link(end, ElementId::none);
    }
    element[Property::tween] = 0;
    element[Property::tween_proc] = 0;
}

void Elements::destroy(ElementId id, bool children_only) {
    if (!is_node(id)) return;

    // Parents first and siblings from the last: backwards, this is the order of destruction.
    std::vector<ElementId> doomed;
    std::vector<ElementId> waiting{id};
    if (children_only) {
        waiting = std::exchange(row(id).children, {});
        row(id).wincache = std::vector<SubtreeEntry>();
    } else if (row(id).parent != ElementId::none) {
        std::erase(row(row(id).parent).children, id);
    }
    while (!waiting.empty()) {
        doomed.push_back(waiting.back());
        waiting.pop_back();
        const auto below = children(doomed.back());
        waiting.insert(waiting.end(), below.begin(), below.end());
    }
    for (; !doomed.empty(); doomed.pop_back()) {
        drop_tween((*this)[doomed.back()]);
        wle_destroy_internal(doomed.back());
    }
    ++revision_;
    cut_dead_chain_links();
}

void Elements::wle_destroy_internal(ElementId id) {
    row(id) = Row();
    winstack_.push_back(id);
}

void Elements::cut_dead_chain_links() {
    for (const auto& each : winel_) {
        for (const Property next : {Property::next_tab, Property::next_enter}) {
            if (!is_node(each->element.link(next))) each->element.set_link(next, ElementId::none);
        }
    }
}

}  // namespace layout
