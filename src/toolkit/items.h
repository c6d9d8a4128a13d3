// The items of a select and the pages of a tab bar. Nothing keeps the selection within the list:
// after a deletion it names whatever stands at its position, if anything does.
#pragma once

#include "base/value.h"
#include "toolkit/toolkit.h"

namespace toolkit {

struct AddedItem {
    /// Of a select: that of its first item with this text.
    int position = 0;
    /// Of a tab bar: the new page, for `ui_tab_apply`.
    Handle page = Handle::none;
};

AddedItem ui_item_add(Toolkit& ui, Handle control, base::ValueView text);
/// A position that names nothing deletes nothing.
bool ui_item_delete(Toolkit& ui, Handle control, int position);

int ui_item_get_selected(const Toolkit& ui, Handle control);
bool ui_item_set_selected(Toolkit& ui, Handle control, int position);
/// The text of a select's chosen item, or "undefined".
std::string ui_item_get_text(const Toolkit& ui, Handle control);

}  // namespace toolkit
