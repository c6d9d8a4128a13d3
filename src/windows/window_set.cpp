/*
 * Drives the windows from the client's frame and routes their events. A step ticks the keyboard
 * and the toast, then the other windows in the area left to them, and last hands the queued events
 * to XHandler. That sorts them by kind, and the handlers for presses, submits and typing pick the
 * window by the element's name. Numbers from the game index windows_, which has to follow the
 * order of WindowType.
 */
#include "windows/window_set.h"

namespace windows {
namespace {

using layout::EventName;

/// After the keyboard and the toast, which the focus shift leaves where they are.
constexpr WindowType tick_order[] = {wt_login,  wt_register,     wt_friends,  wt_statistics,
                                     wt_update, wt_achievements, wt_highscore};

// Later windows cover earlier ones, so the register window lies over the login window, and the
// keyboard over everything.
constexpr WindowType draw_order[] = {wt_login,        wt_register,   wt_highscore,
                                     wt_achievements, wt_statistics, wt_friends,
                                     wt_update,       wt_message,    wt_keyboard};

// The register window's arrow is not here, because on_press sends it to dismiss, which also brings
// the login window back.
constexpr std::pair<std::string_view, WindowType> close_arrows[] = {
    {"login.close", wt_login},           {"highscore.close", wt_highscore},
    {"highscores.close", wt_highscore},  {"achievements.close", wt_achievements},
    {"statistics.close", wt_statistics}, {"friends.close", wt_friends},
    {"message.close", wt_message},
};

bool is_window(int number) {
    return number >= 0 && number < window_count;
}

}  // namespace

// The body runs after the members are built, and the destructor's body before they are destroyed,
// so the client holds the pointer only while the windows exist.
WindowSet::WindowSet(client::Client& client) : client_(client) {
    client.windows = this;
}

WindowSet::~WindowSet() {
    client_.windows = nullptr;
}

Window& WindowSet::numbered(int window, std::string_view complaint) const {
    // The index below relies on fatal_error ending the game for a number out of range.
    if (!is_window(window)) {
        client_.runtime.dialogs.fatal_error(
            client::join(complaint, window, "; Must be a wt_* constant."));
    }
    return *windows_[window];
}

void WindowSet::orx_show_replace(int window, std::string_view document) {
    // For a known number Window::replace writes this line itself, so there is one line either way.
    if (!is_window(window)) log_replacing(client_.runtime.log, window);
    numbered(window, "Unknown window to replace: ").replace(document);
}

bool WindowSet::orx_show_isopen(int window) const {
    return numbered(window, "Unknown window: ").is_open();
}

void WindowSet::orx_show_set_fonts(platform::FontId title, platform::FontId text,
                                   platform::FontId small) {
    engine.fonts.f_title = title;
    engine.fonts.f_text = text;
    engine.fonts.f_small = small;
}

// The default area in a room of 640 by 480 gets a right of 640 and a bottom of 480.
base::Rect WindowSet::whole_area() const {
    const base::Vec2 room = client_.runtime.rooms.size();
    base::Rect area = area_;
    if (area.right == -1) area.right = room.x;
    if (area.bottom == -1) area.bottom = room.y;
    return area;
}

void WindowSet::bound_by_keyboard(base::Rect& area) const {
    const double room_bottom = client_.runtime.rooms.size().y;
    // In a room 480 high, a bar at 300 gives a bottom of 300, and one still below the room at 500
    // gives 480. While the keyboard is open this also overrides a bottom set by the game.
    if (const auto top = keyboard.top()) area.bottom = std::min(room_bottom, *top);
}

void WindowSet::XWindow_totalstep() {
    // The update bar moves on once in every frames_per_second steps, not in each one.
    if (++timer_ % platform::frames_per_second == 0) update.advance();

    base::Rect area = whole_area();
    // A stored -10 means a shift of 20, and one decay later a shift of 19.
    keyboard.decay_focus_shift();

    keyboard.tick(area);
    // The keyboard has ticked by now, so the area is cut at its present top.
    bound_by_keyboard(area);
    toast.tick(area);
    toast.count_down();

    // Taken only now, since a focused text box of the keyboard or the toast adds to it.
    area.top += keyboard.focus_shift();
    // Goes ahead of the login window's tick, and runs even when that window is closed.
    login.check_account();
    for (const WindowType window : tick_order) windows_[window]->tick(area);

    while (!engine.events.wle_event_empty()) XHandler(engine.events.wle_event_dequeue());
}

// Has to keep the order and the area steps of XWindow_totalstep, or the windows would jump between
// the two. It leaves out the decay, the countdown and the events.
void WindowSet::place_in_area() {
    base::Rect area = whole_area();
    keyboard.place(area);
    bound_by_keyboard(area);
    toast.place(area);
    area.top += keyboard.focus_shift();
    for (const WindowType window : tick_order) windows_[window]->place(area);
}

void WindowSet::XWindow_totaldraw() {
    for (const WindowType window : draw_order) windows_[window]->draw();
}

void WindowSet::XHandler(layout::ElementEvent event) {
    const layout::Element& element = engine.elements[event.element];
    switch (event.name) {
        case EventName::mouse_press: return on_press(event.element, element.name);
        case EventName::submit: return on_submit(element.name);
        case EventName::keypress: return on_keypress(element);
        case EventName::tween_end: {
            // Elements inside a window end transitions too, and a root also ends others than the
            // closing one; neither may close the window.
            const auto window = std::ranges::find(windows_, event.element, &Window::root);
            if (window != windows_.end() && element.last_perform() == State::on_close) {
                (*window)->on_closed();
            }
            return;
        }
        default: return;
    }
}

void WindowSet::on_press(ElementId id, std::string_view name) {
    if (name == "login.login") return login.XHandler_login();
    if (name == "login.register") return registration.show_over_login();
    if (name == "register.register") return registration.XHandler_register();
    if (name == "register.close") return registration.dismiss();
    for (const auto& [arrow, window] : close_arrows) {
        if (name == arrow) return windows_[window]->close();
    }
    // A press on any other element gets here as well, and the keyboard ignores what is not its
    // key.
    keyboard.press(id);
}

void WindowSet::on_submit(std::string_view name) {
    if (name == "login.username" || name == "login.password") login.XHandler_login();
    if (name == "register.username" || name == "register.mail" || name == "register.password" ||
        name == "register.password-again") {
        registration.XHandler_register();
    }
}

void WindowSet::on_keypress(const layout::Element& box) {
    if (box.name == "login.username") login.name_changed(box.text);
    // Typing in any text box clears the error state of both forms, as the login window can still
    // be open behind the register window.
    for (const WindowType form : {wt_login, wt_register}) {
        if (windows_[form]->is_open()) windows_[form]->perform(State::on_unerror);
    }
}

}  // namespace windows
