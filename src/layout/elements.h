// The one table that holds the elements of all windows. A window is a tree in it, known by its
// root, and is walked through a flat list of its subtree, so no depth can overflow the stack.
// An operation given a number that names no element does nothing. A number goes to the next
// element made once its own is destroyed: the engine forgets its own references then, and whoever
// else keeps an element across frames keeps an `ElementHandle`.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "layout/element.h"
#include "platform/dialogs.h"

namespace layout {

struct SubtreeEntry {
    ElementId id = ElementId::none;
    /// The index of the first entry after this element's descendants.
    std::uint32_t winskip = 0;
};

/// Names one element, not its number: once that element is destroyed the handle names nothing,
/// whichever element has the number by then. A default-made one names nothing.
class ElementHandle {
public:
    ElementHandle() = default;

private:
    friend class Elements;
    ElementHandle(ElementId id, std::uint64_t serial) : id_(id), serial_(serial) {}

    ElementId id_ = ElementId::none;
    std::uint64_t serial_ = 0;
};

class Elements : base::Pinned {
public:
    explicit Elements(platform::Dialogs& dialogs) : dialogs_(dialogs) {}

    /// Takes the number that was given back last, or else a fresh one.
    ElementId wle_create(Kind kind);
    /// The child must not be an ancestor of the parent. One that has a parent stays where it is.
    void wle_add(ElementId parent, ElementId child);
    /// The first of that name: a parent before its children, and those before its next sibling.
    ElementId wle_find(ElementId root, std::string_view name) const;

    /// 0 where there is no such element.
    base::Value wle_get(ElementId id, Property property) const;
    /// Only stores the value: a text is measured again once `content_changed` is set too.
    void wle_set(ElementId id, Property property, base::ValueView value);
    /// By name. An unknown one ends the game with an error box.
    base::Value wle_get(ElementId id, std::string_view property_name) const;
    void wle_set(ElementId id, std::string_view property_name, base::ValueView value);

    /// The values of the copied properties, and the state styles, which the two then share.
    void wle_copy(ElementId destination, ElementId source);
    /// Binds a copy of the style, under a number that no other style has had.
    void bind_state_style(ElementId id, State state, const Style& style);

    /// Null for a number that names nothing. An element never moves in memory.
    Element* find(ElementId id) { return exists(id) ? &row(id).element : nullptr; }
    const Element* find(ElementId id) const { return exists(id) ? &row(id).element : nullptr; }
    /// Of an element that exists.
    Element& operator[](ElementId id) { return row(id).element; }
    const Element& operator[](ElementId id) const { return row(id).element; }

    /// An empty handle for a number that names nothing.
    ElementHandle handle(ElementId id) const {
        return exists(id) ? ElementHandle(id, row(id).serial) : ElementHandle();
    }
    /// The handle's element, or none once that element has been destroyed.
    ElementId id_of(ElementHandle handle) const {
        return exists(handle.id_) && row(handle.id_).serial == handle.serial_ ? handle.id_
                                                                              : ElementId::none;
    }

    /// Whether it exists and can be part of a tree, which a snapshot cannot.
    bool is_node(ElementId id) const { return exists(id) && row(id).use == Use::node; }
    std::span<const ElementId> children(ElementId id) const;
    /// The element and its descendants, parents first; empty for what is no node. The list is
    /// cached until a tree changes, and stays valid until this one does.
    std::span<const SubtreeEntry> subtree(ElementId holder) const;

    /// Gives back the snapshots of the element's tween, if it has them, and leaves it idle.
    void drop_tween(Element& element);

private:
    friend class Engine;

    enum class Use { free, node, snapshot };

    struct Row {
        Use use = Use::free;
        /// Which of the elements made so far has the number; 0 while it is free.
        std::uint64_t serial = 0;
        ElementId parent = ElementId::none;
        std::vector<ElementId> children;
        mutable std::vector<SubtreeEntry> wincache;
        mutable std::uint64_t cache_revision = 0;
        Element element{Kind::snapshot};
    };

    bool exists(ElementId id) const {
        return static_cast<std::size_t>(id) < winel_.size() && row(id).use != Use::free;
    }
    Row& row(ElementId id) const { return *winel_[static_cast<std::size_t>(id)]; }
    Property named(std::string_view property_name) const;
    void wle_build_cache(ElementId holder) const;

    /// Children go before their parent. Only the engine destroys, since it knows who else names
    /// an element.
    void destroy(ElementId id, bool children_only);
    void wle_destroy_internal(ElementId id);
    void cut_dead_chain_links();

    platform::Dialogs& dialogs_;
    std::vector<std::unique_ptr<Row>> winel_;
    std::vector<ElementId> winstack_;
    std::uint64_t made_ = 0;
    /// Rises with every change to a list of children.
    std::uint64_t revision_ = 1;
    double next_style_handle_ = 0;
};

}  // namespace layout
