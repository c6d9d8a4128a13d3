/*
 * Plays the built game as a process of its own, by mouse and keyboard, and judges its progress by
 * screenshots, printed lines and the size of its window. Launching comes first; then the login
 * window, the register window and the registration follow in that order, since each step clicks on
 * what the one before brought up. Steps report failure by returning false once their waiting time
 * is over.
 */
#include "real_game/real_game.h"

#include <thread>

namespace support {
namespace {

using base::Vec2;
using namespace std::chrono_literals;

// Places in the title room's window.
constexpr Vec2 play_button{480, 380};
constexpr Vec2 login_title_bar{200, 121};
constexpr Vec2 register_button{320, 350};
constexpr Vec2 register_title_bar{200, 81};
constexpr Vec2 register_name_box{480, 178};

constexpr base::Colour title_bar_colour{148, 233, 233};
constexpr base::Rect middle_of_screen = base::Rect::at({960, 540}, {1, 1});
constexpr base::Size world_window{1060, 540};

}  // namespace

// The condition is tested before the first nudge, so nothing is nudged if it already holds. The
// deadline is looked at only between tests, so a slow condition can overrun it.
bool RealGame::eventually(const std::function<bool()>& done, const std::function<void()>& nudge) {
    const auto deadline = std::chrono::steady_clock::now() + Process::patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        nudge();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

bool RealGame::launch() {
    game.emplace(
        std::vector<std::string>{program("tarnwick"), "--port", std::to_string(service.port())},
        desktop.environment());
    // The game counts as started once the single pixel in the middle of the screen is no longer
    // black.
    return eventually(
        [&] { return desktop.screenshot(middle_of_screen).at(0, 0).colour() != base::black; });
}

// Both ends of the bar, so that a window which is still sliding does not count.
bool RealGame::has_title_bar_at(Vec2 top) const {
    const platform::Image picture = desktop.screenshot();
    const auto is_bar = [&](int below) {
        return picture.at(base::nearest(top.x), base::nearest(top.y) + below).colour() ==
               title_bar_colour;
    };
    return is_bar(0) && is_bar(48);
}

bool RealGame::open_login_window() {
    desktop.find_window("Tarnwick");
    // The click is repeated until the game prints the line, as an early one may find the button
    // not yet there.
    return eventually([&] { return game->await_line("Replacing window 6", 200ms).has_value(); },
                      [&] { desktop.click(play_button); }) &&
           eventually([&] { return has_title_bar_at(login_title_bar); });
}

bool RealGame::open_register_window() {
    desktop.click(register_button);
    return eventually([&] { return has_title_bar_at(register_title_bar); });
}

bool RealGame::register_and_enter() {
    desktop.click(register_name_box);
    // The tabs move through the four fields: name, mail address, password and the password again.
    desktop.type("alice\talice@example.org\tsecret\tsecret");
    desktop.tap("Return");
    // The camera sizes the window on entering the world.
    return service.await_line("alice logged in") &&
           eventually([&] { return desktop.window_size() == world_window; });
}

}  // namespace support
