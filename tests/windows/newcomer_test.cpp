/*
 * Plays a newcomer's first visit with the real game on a desktop: a refused login, a registration,
 * the entry into the world and an orderly end.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "real_game/real_game.h"

namespace windows {
namespace {

class Newcomer : public testing::Test, public support::RealGame {
protected:
    bool shows_red_text() const {
        // Counts pixels of exactly the error red; more than 20 are needed, so a few stray ones do
        // not pass for a text.
        return std::ranges::count(desktop.screenshot().pixels, platform::Pixel::of(base::red)) > 20;
    }

    void keep_picture(const char* name) const {
        save_png(desktop.screenshot(), support::picture_path(name));
    }
};

TEST_F(Newcomer, ClicksPlayRegistersAndStandsInTheWorld) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open_login_window()) << game->output();
    EXPECT_FALSE(shows_red_text());

    // The tab moves from the name to the password.
    desktop.type("alice\tsecret");
    EXPECT_TRUE(eventually([&] { return shows_red_text(); }, [&] { desktop.tap("Return"); }));
    keep_picture("newcomer_refused");

    ASSERT_TRUE(open_register_window());
    keep_picture("newcomer_register");
    ASSERT_TRUE(register_and_enter()) << service.output();

    // An interrupt must still let the game log out and return 0.
    game->signal(SIGINT);
    EXPECT_EQ(game->wait(), 0) << game->output();
    EXPECT_TRUE(service.await_line("alice logged out")) << service.output();
    EXPECT_THAT(service.output() + game->output(), testing::Not(testing::HasSubstr("secret")));
}

}  // namespace
}  // namespace windows
