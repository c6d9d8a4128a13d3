/*
 * Implements what the windows share: loading and replacing the tree, showing it, and passing ticks
 * and drawing to the engine while open. The root is looked up through its handle each time, so a
 * destroyed tree reads as none and the next load or show builds it again.
 */
#include "windows/window.h"

#include "windows/documents.h"

namespace windows {

void log_replacing(platform::Log& log, int window) {
    log.debug("Replacing window " + std::to_string(window));
}

void Window::replace(std::string_view document) {
    log_replacing(log_, type_);
    // Read before root_ changes, since the old tree is destroyed only after the new one is loaded.
    // On a first load it is none.
    const ElementId old = root();
    // One whose tree was destroyed stays closed with its new tree.
    open_ = is_open();
    root_ = engine_.elements.handle(engine_.wle_load(document));
    engine_.wle_destroy(old);
}

void Window::load() {
    // Keeps a document that replace has put in, so showing a window does not bring back the
    // built-in one.
    if (root() == ElementId::none) replace(built_in_document(type_));
}

void Window::show() {
    load();
    engine_.tweens.wle_show(root());
    open_ = true;
}

void Window::perform(State state) {
    engine_.tweens.wle_perform(root(), state, layout::Reach::subtree);
}

void Window::tick(const base::Rect& area) {
    if (is_open()) engine_.wle_tick(root(), area);
}

void Window::place(const base::Rect& area) {
    if (is_open()) engine_.wle_position(root(), area);
}

void Window::draw() {
    if (is_open()) engine_.wle_draw(root());
}

bool Window::set_text(std::string_view name, std::string_view text) {
    layout::Element* found = element(name);
    if (!found) return false;
    found->text = text;
    (*found)[layout::Property::content_changed] = 1;
    // Only a change at the root makes the next tick lay the window out.
    engine_.elements.wle_set(root(), layout::Property::content_changed, 1);
    return true;
}

void Window::select(std::string_view name) {
    engine_.text_boxes.wle_textbox_select_all(find(name));
}

}  // namespace windows
