#include "windows/window.h"

#include <utility>

#include "windows/documents.h"

namespace windows {

void log_replacing(platform::Log& log, int window) {
    log.debug("Replacing window " + std::to_string(window));
}

void Window::replace(std::string_view document) {
    log_replacing(log_, type_);
    engine_.wle_destroy(std::exchange(root_, engine_.wle_load(document)));
}

void Window::load() {
    if (root_ == ElementId::none) replace(built_in_document(type_));
}

void Window::show() {
    load();
    engine_.tweens.wle_show(root_);
    open_ = true;
}

void Window::perform(State state) {
    engine_.tweens.wle_perform(root_, state, layout::Reach::subtree);
}

void Window::tick(const base::Rect& area) {
    if (open_) engine_.wle_tick(root_, area);
}

void Window::place(const base::Rect& area) {
    if (open_) engine_.wle_position(root_, area);
}

void Window::draw() {
    if (open_) engine_.wle_draw(root_);
}

bool Window::set_text(std::string_view name, std::string_view text) {
    layout::Element* found = element(name);
    if (!found) return false;
    found->text = text;
    (*found)[layout::Property::content_changed] = 1;
    // Only a change at the root makes the next tick lay the window out.
    engine_.elements.wle_set(root_, layout::Property::content_changed, 1);
    return true;
}

void Window::select(std::string_view name) {
    engine_.text_boxes.wle_textbox_select_all(find(name));
}

}  // namespace windows
