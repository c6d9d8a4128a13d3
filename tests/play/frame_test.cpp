// The whole game looks the same whether its frame is drawn straight into the window or copied in.
#include <gmock/gmock.h>

#include "games/solo_game.h"

namespace world {
namespace {

struct Build {
    const char* name;
    support::RigSetup setup;
};

TEST(Frame, TheGameLooksTheSameDrawnInTheWindowOrCopiedIn) {
    const Build builds[] = {{"desktop", {}}, {"touch", games::touch()}};
    for (const auto& [name, setup] : builds) {
        SCOPED_TRACE(name);
        support::RigSetup copying = setup;
        copying.pixels = true;
        copying.window_keeps_frames = false;
        support::RigSetup keeping = copying;
        keeping.window_keeps_frames = true;
        games::SoloGame copied(copying);
        games::SoloGame kept(keeping);
        const auto both = [&](const std::function<void(games::SoloGame&)>& act) {
            for (games::SoloGame* game : {&copied, &kept}) {
                game->keep_presented();
                act(*game);
            }
            EXPECT_TRUE(copied.take_presented() == kept.take_presented());
        };

        both([](games::SoloGame& game) {
            game.enter_world();
            game.point_at({600, 300});
            game.run(20);
        });
        // Down the room, the view following, and back up.
        both([](games::SoloGame& game) {
            for (const Key key : {Key::s, Key::w}) {
                game.press(key);
                game.run(30);
                game.release(key);
            }
            game.run();
        });
        // Stretched over a larger window, with bars at its sides.
        both([](games::SoloGame& game) {
            game.window.extent = {1400, 600};
            game.run(3);
        });
    }
}

}  // namespace
}  // namespace world
