#pragma once

#include <deque>
#include <optional>

#include "platform/dialog_box.h"
#include "platform/display.h"
#include "platform/input.h"

namespace platform {

/// Shows dialogs inside the game's window, over the last frame. A blocking one runs a loop of its
/// own; an asynchronous one is fed and drawn by the runtime's. Either way it takes all the input.
class WindowDialogs final : public DialogHost {
public:
    WindowDialogs(const Devices& devices, Fonts& fonts, Canvas& canvas, Display& display,
                  Input& input);

    std::string run(const Dialog& dialog) override;
    void open(const Dialog& dialog) override;
    std::optional<std::string> take_answer() override;
    bool intercept(const Event& event) override;
    bool draw() override;
    bool showing() const override { return !open_.empty(); }

private:
    DialogBox make_box(const Dialog& dialog);
    void handle(DialogBox& box, const Event& event);
    void draw(const DialogBox& box);

    Window& window_;
    Clock& clock_;
    Fonts& fonts_;
    Canvas& canvas_;
    Display& display_;
    Input& input_;
    std::optional<DialogBox::Faces> faces_;
    std::deque<DialogBox> open_;
    bool closed_ = false;
};

}  // namespace platform
