// One step's edits to a text box. Everything that lasts (text, selection, how long each key has
// been held) is in the element. The selection's ends are in order except during a mouse drag.
#pragma once

#include <optional>
#include <string>

#include "layout/element.h"

namespace layout {

class TextEditor {
public:
    /// Brings the selection within the text.
    explicit TextEditor(Element& box);

    /// In place of the selection, without the characters that the box refuses.
    void type(std::string typed);

    // Each is called once a step, and acts when the key goes down or repeats.
    void backspace(bool held);
    void del(bool held);
    /// A move that is not `selecting` collapses the selection at the new caret; between the moves
    /// of a held key the selection stays as it is.
    void left(bool held, bool selecting);
    void right(bool held, bool selecting);

    /// Moves the caret there, or only the selection's second end.
    void point_at(int position, bool selecting);
    void select_all() { select(1, end()); }
    void order_selection();

    bool has_changed_text() const { return text_before_ && *text_before_ != box_.text; }

private:
    int first() const { return base::nearest(box_[Property::select1]); }
    int second() const { return base::nearest(box_[Property::select2]); }
    /// The position after the last character.
    int end() const;
    void select(int from, int to);

    bool acts(bool held, Property frames_held, Property frames_to_repeat);
    /// Without a selection it takes the character on that side of the caret.
    void erase(bool acting, int side);
    void replace_selection(std::string_view with);

    Element& box_;
    /// Copied at the first edit, so that an idle step does not allocate.
    std::optional<std::string> text_before_;
};

}  // namespace layout
