// The real game and the real service as two processes, worked through a real window.

#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "support/desktop.h"

namespace windows {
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

class Newcomer : public testing::Test {
protected:
    Newcomer() { desktop.find_window("Tarnwick"); }

    std::string await_port() {
        const std::string line = service.await_line("listening on").value();
        return line.substr(line.rfind(' ') + 1);
    }

    /// Does `nudge` again and again until the window shows what is wanted.
    bool eventually(
        const std::function<bool()>& done, const std::function<void()>& nudge = [] {}) {
        const auto deadline = std::chrono::steady_clock::now() + support::Process::patience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            nudge();
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    /// Whether a window's title bar has come to rest with its top-left part at the point.
    bool rests_at(Vec2 point) const {
        const auto is_bar = [&, picture = desktop.screenshot()](int below) {
            return picture.at(base::nearest(point.x), base::nearest(point.y) + below).colour() ==
                   title_bar_colour;
        };
        return is_bar(0) && is_bar(48);
    }

    bool shows_red_text() const {
        const platform::Image picture = desktop.screenshot();
        return std::ranges::count(picture.pixels, platform::Pixel::of(base::red)) > 20;
    }

    void keep_picture(const char* name) const {
        save_png(desktop.screenshot(), support::picture_path(name));
    }

    support::TempDir folder;
    support::Desktop desktop;
    support::Process service{
        {support::program("tarnwick-service"), "--port", "0", "--data", folder.path() / "data"}};
    support::Process game{{support::program("tarnwick"), "--port", await_port()},
                          desktop.environment()};
};

TEST_F(Newcomer, ClicksPlayRegistersAndStandsInTheWorld) {
    ASSERT_TRUE(eventually([&] { return game.await_line("Replacing window 6", 200ms).has_value(); },
                           [&] { desktop.click(play_button); }));
    ASSERT_TRUE(eventually([&] { return rests_at(login_title_bar); }));
    keep_picture("newcomer_login");

    desktop.type("alice\tsecret\n");
    EXPECT_TRUE(eventually([&] { return shows_red_text(); }, [&] { desktop.tap("Return"); }));
    keep_picture("newcomer_refused");

    desktop.click(register_button);
    ASSERT_TRUE(eventually([&] { return rests_at(register_title_bar); }));
    desktop.click(register_name_box);
    desktop.type("alice\talice@example.org\tsecret\tsecret");
    keep_picture("newcomer_register");
    desktop.tap("Return");
    ASSERT_TRUE(service.await_line("logged in")) << service.output();

    // The camera sizes the window on entering the world.
    EXPECT_TRUE(eventually([&] { return desktop.window_size() == base::Size{1060, 540}; }));
    keep_picture("newcomer_world");
    game.signal(SIGINT);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_TRUE(service.await_line("logged out")) << service.output();
    EXPECT_THAT(service.output() + game.output(), testing::Not(testing::HasSubstr("secret")));
}

}  // namespace
}  // namespace windows
