// The still picture changes no pixel: two games live the same frames, one of them drawing every
// frame in full, and each frame of their windows must be the same. The windows keep what was
// presented, so a frame that copies only what the one before drew over the picture is compared
// with all that the window kept.
#include <gmock/gmock.h>

#include "games/solo_game.h"
#include "wire/login.h"

namespace world {
namespace {

using games::SoloGame;
using platform::Instance;

struct Twins {
    SoloGame kept;
    SoloGame full;

    /// In the first world room, or alone in the arena with a character of that class.
    explicit Twins(support::RigSetup setup, std::optional<CharacterClass> arena = {})
        : kept((setup.window_keeps_frames = true, setup)), full(setup) {
        full.current_runtime().still_picture.enabled = false;
        both([&](SoloGame& game) {
            if (arena) {
                game.enter_arena(*arena);
            } else {
                game.enter_world();
            }
        });
    }

    void both(auto&& act) {
        act(kept);
        act(full);
    }
    /// The same change to the same instance in each.
    void change(std::size_t nth, auto&& act) {
        act(*scenery(kept).at(nth));
        act(*scenery(full).at(nth));
    }
    const platform::StillPicture& picture() { return kept.current_runtime().still_picture; }

    /// Runs frames on both, and compares each.
    void run(int frames, std::string_view what) {
        for (int frame = 0; frame < frames; ++frame) {
            both([](SoloGame& game) { game.run(); });
            const platform::Image seen = kept.screenshot();
            const platform::Image wanted = full.screenshot();
            ASSERT_EQ(seen.size, wanted.size) << what;
            const auto differs = std::ranges::mismatch(seen.pixels, wanted.pixels);
            if (differs.in1 == seen.pixels.end()) continue;
            const auto at = differs.in1 - seen.pixels.begin();
            kept.save_picture("still_kept");
            full.save_picture("still_full");
            FAIL() << what << ", frame " << frame << ": the pixel at " << at % seen.size.width
                   << ", " << at / seen.size.width << " differs";
        }
    }

    static std::vector<Instance*> scenery(SoloGame& game) {
        std::vector<Instance*> found;
        game.stage().for_each(Object::scenery, [&](Instance& it) { found.push_back(&it); });
        return found;
    }
    /// The first piece of scenery that the view shows whole, and that the picture holds.
    std::size_t shown_prop() {
        const Rect view = kept.current_runtime().display.view().area.grown(-40);
        const auto props = scenery(kept);
        for (std::size_t i = 0; i < props.size(); ++i) {
            if (view.contains(props[i]->box().top_left()) &&
                view.contains(props[i]->box().bottom_right()) && props[i]->box().height() > 40) {
                return i;
            }
        }
        ADD_FAILURE() << "no piece of scenery in view";
        return 0;
    }
};

void walk(Twins& twins, Key key, int frames, std::string_view what) {
    twins.both([&](SoloGame& game) { game.press(key); });
    twins.run(frames, what);
    twins.both([&](SoloGame& game) { game.release(key); });
    twins.run(2, what);
}

struct StillPicture : testing::Test {
    Twins twins{{.pixels = true}};
};

struct StillPictures : testing::TestWithParam<bool> {
    bool touch = GetParam();
    Twins twins{touch ? games::touch({.pixels = true}) : support::RigSetup{.pixels = true}};

    /// The touch build's view is stretched over the screen, where the picture does not apply.
    void expect_kept(std::size_t at_least) {
        if (touch) {
            EXPECT_EQ(twins.picture().kept(), 0U);
        } else {
            EXPECT_GE(twins.picture().kept(), at_least);
        }
    }
    /// Over so many frames, each standing one was drawn only where it differed from the one
    /// before.
    void expect_drawn_in_part(int frames, const std::function<void()>& act) {
        const platform::Canvas& canvas = twins.kept.current_runtime().canvas;
        const int before = canvas.partly_drawn();
        act();
        EXPECT_EQ(canvas.partly_drawn() - before, touch ? 0 : frames);
    }
};

TEST_P(StillPictures, ChangeNoPixelStandingWalkingOrInAnotherRoom) {
    twins.run(40, "standing");
    expect_kept(20);
    // Made once, and never drawn again while the player stands.
    const int built = twins.picture().built();
    const int redrawn = twins.picture().redrawn();
    expect_drawn_in_part(20, [&] { twins.run(20, "standing on"); });
    EXPECT_EQ(twins.picture().built(), built);
    EXPECT_EQ(twins.picture().redrawn(), redrawn);

    walk(twins, Key::s, 40, "walking down");
    walk(twins, Key::d, 30, "walking right");
    walk(twins, Key::w, 60, "walking up");
    twins.run(35, "standing again");

    for (const auto room : {room::rm_main_town, room::rm_pvp_room}) {
        twins.both([&](SoloGame& game) { game.teleport(room, {512, 400}); });
        twins.run(40, "in another room");
        expect_kept(10);
        walk(twins, Key::a, 30, "walking in another room");
    }
}

TEST_P(StillPictures, ChangeNoPixelAsAToastComesAndGoesUnderAMovingPointer) {
    twins.run(40, "standing");
    twins.both([](SoloGame& game) {
        game.line.to_game.send(wire::MSG_PLAYER_PRESENCE, wire::Presence::login, wire::PlayerRef{7},
                               "Bobby");
    });
    const auto& toast = twins.kept.world().windows.toast;
    const Vec2 corner = twins.kept.current_runtime().display.view().area.top_left();
    int frames = 0;
    expect_drawn_in_part(60, [&] {
        for (; frames < 60; ++frames) {
            twins.both([&](SoloGame& game) { game.point_at(corner + Vec2{frames * 9.0, 100}); });
            twins.run(1, "the toast coming, the pointer moving");
        }
    });
    ASSERT_TRUE(toast.is_open());
    for (; toast.is_open() && frames < 900; ++frames) twins.run(1, "the toast going");
    EXPECT_FALSE(toast.is_open());
    twins.run(20, "the toast gone");
}

TEST_F(StillPicture, ChangesNoPixelWithThePlayerBehindAndInFrontOfAProp) {
    twins.run(35, "standing");
    const std::size_t nth = twins.shown_prop();
    const Vec2 prop = Twins::scenery(twins.kept).at(nth)->position;
    const int redrawn = twins.picture().redrawn();
    // From just behind the prop to just in front of it, through it.
    twins.both([&](SoloGame& game) {
        game.player().position = prop - Vec2{0, 12};
        game.stage().destroy_all(Object::solid);
    });
    twins.run(3, "behind");
    walk(twins, Key::s, 30, "passing the prop");
    twins.run(35, "in front");
    EXPECT_GT(twins.picture().redrawn(), redrawn);
}

TEST_F(StillPicture, ChangesNoPixelAsAKeptPropChanges) {
    twins.run(35, "standing");
    const std::size_t nth = twins.shown_prop();
    const std::size_t kept = twins.picture().kept();
    const std::pair<std::string_view, std::function<void(Instance&)>> changes[] = {
        {"moved", [](Instance& it) { it.position.x += 3; }},
        {"another image",
         [](Instance& it) {
             it.sprite_index = sprite::spr_wizard_idle_left;
             it.image_speed = 0;
         }},
        {"another frame", [](Instance& it) { it.image_index = 7; }},
        {"tinted", [](Instance& it) { it.image_blend = base::red; }},
        {"translucent", [](Instance& it) { it.image_alpha = 0.5; }},
        {"mirrored", [](Instance& it) { it.image_scale.x = -1; }},
        {"lowered, and so brought forward", [](Instance& it) { it.position.y += 20; }},
        {"hidden", [](Instance& it) { it.visible = false; }},
        {"shown", [](Instance& it) { it.visible = true; }},
        {"destroyed", [](Instance& it) { it.destroy(); }},
    };
    for (const auto& [what, act] : changes) {
        twins.change(nth, act);
        twins.run(35, what);
    }
    EXPECT_EQ(twins.picture().kept(), kept - 1);
}

// The orbs turn as they fly, and are drawn whole wherever the frame is drawn again.
TEST(StillPictureInTheArena, ChangesNoPixelAsOrbsFlyPastWhatStandsStill) {
    Twins twins({.pixels = true}, CharacterClass::wizard);
    twins.run(40, "standing");
    const int before = twins.kept.current_runtime().canvas.partly_drawn();
    twins.both([](SoloGame& game) {
        game.sheet().bspeed = 9;
        game.point_at(game.player().position + Vec2{300, -80});
        game.press_button();
    });
    twins.run(40, "firing");
    twins.both([](SoloGame& game) { game.release_button(); });
    EXPECT_GE(twins.kept.count(Object::wizard_orb), 1);
    twins.run(60, "the orbs flying on");
    EXPECT_GT(twins.kept.current_runtime().canvas.partly_drawn() - before, 50);
}

INSTANTIATE_TEST_SUITE_P(Each, StillPictures, testing::Bool(),
                         [](const auto& each) { return each.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace world
