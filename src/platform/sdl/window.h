#pragma once

#include <array>
#include <string>

#include "platform/devices.h"
#include "platform/input.h"
#include "platform/sdl/renderer.h"

namespace platform::sdl {

class SdlWindow final : public Window {
public:
    /// A tablet's window is its whole display, and its mouse is one more finger. Throws
    /// `std::runtime_error` when there is no display.
    SdlWindow(const std::string& title, Size size, bool tablet);

    /// The GPU's where there is one, else the software renderer. Throws `std::runtime_error`.
    RendererPtr create_renderer();

    std::optional<Event> poll() override;
    Size display_size() const override;
    Size size() const override;
    void resize(Size wanted) override;
    void centre() override;
    void show_cursor(bool shown) override;

private:
    struct Video : base::Pinned {
        Video();
        ~Video();
    };

    std::optional<Event> translate(const SDL_Event& event);
    std::optional<Event> translate_finger(const SDL_TouchFingerEvent& event);

    Video video_;
    bool tablet_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Size display_size_;
    /// Which finger is which pointer.
    std::array<std::optional<SDL_FingerID>, Input::max_pointers> fingers_;
};

}  // namespace platform::sdl
