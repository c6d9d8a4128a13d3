// The window layout engine. A document in its markup (docs/markup.md) loads into a tree of
// elements; once a frame its owner ticks each open tree, drains the events, and later draws the
// trees. A fault in a document ends the game with an error box; a number that names no element is
// harmless everywhere.
#pragma once

#include <string_view>
#include <unordered_map>

#include "layout/constants.h"
#include "layout/markup/styles.h"
#include "layout/stepper.h"

namespace layout {

class Engine : base::Pinned {
public:
    explicit Engine(platform::Runtime& runtime);

    Elements elements;
    FontSlots fonts;
    EventQueue events;
    Tweens tweens;
    TextBoxes text_boxes;

    /// A document takes a copy of these when it loads.
    const Constants& constants() const { return constant_map_; }
    /// The name comes without its "@".
    void wle_set_constant(base::ValueView name, base::ValueView value);
    /// One value as markup writes it, such as "@txt_online", with the constants as they are now.
    base::Value wle_parse_value(std::string_view text);

    /// Returns the root, laid out over the room. No state is performed.
    ElementId wle_load(std::string_view document);
    /// Reads the new children with the styles and constants of the root's document.
    void wle_replace_children(ElementId root, ElementId parent, std::string_view layout_text);
    /// Whatever named a destroyed element (its parent, the focus, a chain, an event) forgets it.
    void wle_destroy(ElementId id, bool children_only = false);

    /// Both are null for anything but the root of a loaded document.
    const StyleMap* wle_get_styledata(ElementId root) const;
    const Constants* wle_get_constantdata(ElementId root) const;

    /// Steps the tree with the mouse, then lays it out if the step asks or the area is new. A tree
    /// marked for layout is laid out before the step too.
    void wle_tick(ElementId root, const Rect& area);
    /// Returns whether the tree must be laid out again.
    bool wle_step(ElementId root, Vec2 pointer) { return stepper_.step_window(root, pointer); }
    void wle_position(ElementId root, const Rect& area);
    /// A tree marked for layout is first laid out again into its last area, so that the next step
    /// tests the pointer against what is drawn.
    void wle_draw(ElementId root, Cull cull = Cull::outside_room);

private:
    struct Document {
        Constants constants;
        StyleMap styles;
    };

    /// Runs `read`, and shows a fault in the markup as the error box.
    auto reporting_faults(auto read);
    ElementId read_document(std::string_view text);

    platform::Runtime& runtime_;
    Painter painter_;
    Stepper stepper_;
    Constants constant_map_ = default_constants();
    std::unordered_map<ElementId, Document> documents_;
    /// Where each tree was laid out last.
    std::unordered_map<ElementId, Rect> areas_;
};

}  // namespace layout
