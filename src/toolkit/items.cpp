/*
 * Gives selects and tab bars one interface for their entries. Adding and deleting look for a tab
 * bar first and require a select only when there is none, while the selected position goes through
 * `WithSelection` for either kind.
 */
#include "toolkit/items.h"

#include "toolkit/select.h"
#include "toolkit/tab.h"

namespace toolkit {

AddedItem ui_item_add(Toolkit& ui, Handle control, base::ValueView text) {
    if (auto* bar = ui.find<TabBar>(control)) return {.page = bar->add(ui, text.to_text())};
    auto* select = ui.require<Select>(control, __func__);
    return {.position = select ? select->add(text.to_text()) : 0};
}

bool ui_item_delete(Toolkit& ui, Handle control, int position) {
    if (auto* bar = ui.find<TabBar>(control)) {
        bar->remove(ui, position);
        return true;
    }
    auto* select = ui.require<Select>(control, __func__);
    if (select) select->remove(ui, position);
    return select != nullptr;
}

int ui_item_get_selected(const Toolkit& ui, Handle control) {
    return ui.get(control, &WithSelection::ui_selected, __func__);
}

bool ui_item_set_selected(Toolkit& ui, Handle control, int position) {
    return ui.set(control, &WithSelection::ui_selected, position, __func__);
}

std::string ui_item_get_text(const Toolkit& ui, Handle control) {
    const auto* select = ui.require<Select>(control, __func__);
    // A select with nothing chosen gives "undefined"; a handle that is no select gives an empty
    // string.
    return std::string(select ? select->chosen_or("undefined") : "");
}

}  // namespace toolkit
