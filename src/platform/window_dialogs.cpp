#include "platform/window_dialogs.h"

#include "base/overloaded.h"
#include "platform/pacer.h"

namespace platform {

WindowDialogs::WindowDialogs(const Devices& devices, Fonts& fonts, Canvas& canvas, Display& display,
                             Input& input)
    : window_(devices.window),
      clock_(devices.clock),
      fonts_(fonts),
      canvas_(canvas),
      display_(display),
      input_(input) {}

DialogBox WindowDialogs::make_box(const Dialog& dialog) {
    if (!faces_) faces_ = {fonts_.add({.size = 13}), fonts_.add({.size = 13, .bold = true})};
    input_.let_go();
    return {dialog, fonts_, *faces_};
}

std::string WindowDialogs::run(const Dialog& dialog) {
    DialogBox box = make_box(dialog);
    const Display::HeldFrame held(display_);
    for (Pacer pacer(clock_);; pacer.wait()) {
        // Once the player has asked to leave, no box of the game-end events keeps them.
        if (closed_) throw GameEnded{};
        while (const auto event = window_.poll()) {
            handle(box, *event);
            if (box.answer()) return *box.answer();
        }
        const auto redirection = display_.window_pass();
        draw(box);
        display_.present(true);
    }
}

void WindowDialogs::open(const Dialog& dialog) {
    open_.push_back(make_box(dialog));
}

std::optional<std::string> WindowDialogs::take_answer() {
    if (open_.empty() || !open_.front().answer()) return std::nullopt;
    auto answer = open_.front().answer();
    open_.pop_front();
    return answer;
}

bool WindowDialogs::intercept(const Event& event) {
    if (std::holds_alternative<CloseEvent>(event)) {
        closed_ = true;
        return false;
    }
    const auto waiting =
        std::ranges::find_if(open_, [](const DialogBox& box) { return !box.answer(); });
    if (waiting == open_.end()) return false;
    handle(*waiting, event);
    return true;
}

bool WindowDialogs::draw() {
    if (!open_.empty()) draw(open_.front());
    return !open_.empty();
}

void WindowDialogs::handle(DialogBox& box, const Event& event) {
    std::visit(base::Overloaded{
                   [&](const KeyEvent& key) { box.handle(key); },
                   [&](const TextEvent& text) { box.handle(text); },
                   [&](const PointerEvent& pointer) {
                       if (pointer.button != Button::left) return;
                       box.handle(pointer.action, display_.window_to_overlay(pointer.position),
                                  display_.overlay_size());
                   },
                   [](const WheelEvent&) {},
                   [&](const CloseEvent&) { closed_ = true; },
                   [&](const GraphicsResetEvent&) { canvas_.lose_surfaces(); },
               },
               event);
}

void WindowDialogs::draw(const DialogBox& box) {
    box.draw(canvas_, display_.overlay_size(), clock_.milliseconds() % 1000 < 600);
}

}  // namespace platform
