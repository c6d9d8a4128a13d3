// The client's nine built-in windows on one layout engine. The set attaches itself to the client,
// whose frame then ticks and draws it; a game shows and sets up each window through its member.
#pragma once

#include <array>

#include "windows/keyboard_window.h"
#include "windows/list_windows.h"
#include "windows/register_window.h"
#include "windows/update_window.h"

namespace windows {

class WindowSet final : public client::Windows {
    client::Client& client_;

public:
    explicit WindowSet(client::Client& client);
    ~WindowSet() override;

    layout::Engine engine{client_.runtime};
    Toast toast{engine, client_.runtime};
    LoginWindow login{engine, client_};
    RegisterWindow registration{engine, client_, login, toast};
    ListWindows lists{engine, client_};
    KeyboardWindow keyboard{engine, client_.runtime};
    UpdateWindow update{engine, client_};

    /// Both end the game for a number that is no `WindowType`.
    void orx_show_replace(int window, std::string_view document);
    bool orx_show_isopen(int window) const;

    /// Where in the room the windows are laid out. A right or bottom of -1 is the room's own.
    void orx_show_set_position(const base::Rect& area) { area_ = area; }
    /// The name comes without its "@". A window that is loaded keeps the constants it had.
    void orx_show_set_constant(base::ValueView name, base::ValueView value) {
        engine.wle_set_constant(name, value);
    }
    void orx_show_set_fonts(platform::FontId title, platform::FontId text, platform::FontId small);

    void XWindow_totalstep() override;
    /// Lays the open windows out again in the area, as the tick would, but without a step: for an
    /// area that moved after the tick, as a view does when a room is entered in the middle of a
    /// frame.
    void place_in_area();
    void XWindow_totaldraw() override;
    void orx_show_message(std::string_view text) override { toast.orx_show_message(text); }
    void XHandler_login_callback(int code) override { login.XHandler_login_callback(code); }
    void XHandler_register_callback(int code) override {
        registration.XHandler_register_callback(code);
    }

private:
    /// With the room's own right and bottom where they are -1.
    base::Rect whole_area() const;
    /// The toast and the others stand above the keyboard's panel.
    void bound_by_keyboard(base::Rect& area) const;
    Window& numbered(int window, std::string_view complaint) const;
    void XHandler(layout::ElementEvent event);
    void on_press(ElementId id, std::string_view name);
    void on_submit(std::string_view name);
    void on_keypress(const layout::Element& box);

    /// In the order of their numbers.
    std::array<Window*, window_count> windows_{&lists.highscore,
                                               &lists.achievements,
                                               &lists.statistics,
                                               &update,
                                               &lists.friends,
                                               &registration,
                                               &login,
                                               &toast,
                                               &keyboard};
    base::Rect area_{0, 0, -1, -1};
    std::uint64_t timer_ = 0;
};

}  // namespace windows
