/*
 * Checks both directions of player data: what the client sends about its own player, and what it
 * makes of messages about others, namely figures, callbacks, toasts and error reports. A test
 * changes state or feeds in messages with say and introduce, then looks at the outcome. heard
 * gives the messages sent since it was last asked, and calls the callbacks and toasts noted since
 * then, so an expectation covers only what came after the previous one, and a test that doesn't
 * care about earlier output drains it first.
 */
#include "client/fixture.h"

namespace client {
namespace {

using base::Vec2;

struct OwnPlayer : Online {
    Self& self = client.self;

    // Returns only what this motion caused, provided that earlier messages have already been
    // drained.
    std::vector<std::string> after_moving(const wire::Motion& motion) {
        self.set_motion(motion);
        return heard();
    }
};

TEST_F(OwnPlayer, IsWhoTheServiceSays) {
    EXPECT_EQ(self.orx_master_player(), -1);
    say(24, 5, 1);
    // The id needs more than 32 bits: 1 in the upper half and 5 in the lower. Cut to 32 bits
    // anywhere on its way, it would come back as 5.
    say(53, PlayerRef{0x1'0000'0005});
    say(50);
    run();
    EXPECT_EQ(self.orx_self_playerid(), 0x1'0000'0005);
    EXPECT_TRUE(self.orx_self_ismaster());
    client.accounts.orx_login_execute(no_script);
    EXPECT_FALSE(self.orx_self_isguest());
}

TEST_F(OwnPlayer, SendsGlobalsThenVariablesOnceForEachChange) {
    self.orx_self_set_precision("hp", 1);
    self.orx_self_set("hp", 1);
    self.orx_self_set("hp", 2.75);
    self.orx_self_set("x", "a text is no movement");
    client.globals.orx_global_set("tide", 1.001);
    // The tide was set last but leaves first, as globals go ahead of variables. Message 133 ties
    // the name hp to the number 2, and the message 3 after it carries that 2 in place of the name.
    // The text in x goes out as a plain variable, not as a position.
    EXPECT_THAT(heard(),
                ElementsAre(message(6, named("tide", 1.001)), message(3, named("hp", 2.75)),
                            message(133, u8{2}, "hp", u8{194}), message(3, u8{2}),
                            message(3, named("x", "a text is no movement"))));

    self.orx_self_set("hp", 2.75);
    // 1.004 is only 0.003 away from the 1.001 already sent, too little for a message, yet reading
    // it back locally must give the new value.
    client.globals.orx_global_set_real("tide", 1.004);
    // A global that came from the service must not be echoed back to it.
    say(6, named("weather", "rain"));
    EXPECT_THAT(heard(), IsEmpty());
    self.orx_self_set("hp", "2.75");
    EXPECT_THAT(heard(), ElementsAre(StartsWith("3:"))) << "a text differs from any number";
    EXPECT_EQ(client.globals.orx_global_get_real("tide"), 1.004);
    EXPECT_EQ(client.globals.orx_global_get_string("weather"), "rain");
    // A text read as a number gives 0, and a name that was never set counts as a number.
    EXPECT_EQ(client.globals.orx_global_get_real("weather"), 0);
    EXPECT_TRUE(client.globals.orx_global_isreal("unknown"));
}

TEST_F(OwnPlayer, PilesUpNoChangesWhileLoggedOut) {
    client.orx_logout();
    // Drains what the logout itself sent, so that the next expectation sees only the loop.
    heard();
    for (int n = 0; n < 1000; ++n) self.orx_self_set("count", n);
    EXPECT_THAT(heard(), IsEmpty());
    say(2, u8{1});
    // A queue with an entry for each write would now send about a thousand messages. The bound is
    // loose because the other messages of a login don't matter here.
    EXPECT_LT(heard().size(), 25U);
}

TEST_F(OwnPlayer, SendsOnlyThePartsOfItsMotionThatChanged) {
    // With no skipping allowed, a predictable move can't be held back, so the output depends only
    // on which parts changed.
    self.orx_optimize_set_max_skip(0);
    self.orx_self_set("x", 100);
    self.orx_self_set("y", 200);
    EXPECT_THAT(heard(), ElementsAre(message(242, Raw{100, 200})));
    EXPECT_THAT(after_moving({100, 200, 5, 45}), ElementsAre(message(192, Raw{0x2d})));
    // Only the direction changed, and with it only the upper three bits, from 1 to 2, as 45
    // degrees became 90. The lower five stay as the speed does.
    EXPECT_THAT(after_moving({100, 200, 5, 90}), ElementsAre(message(192, Raw{0x4d})));
    EXPECT_THAT(after_moving({100, 510, 5, 90}), ElementsAre(message(194, u16{510})));
    EXPECT_THAT(after_moving({100, 510, 5, 90}), IsEmpty());
}

TEST_F(OwnPlayer, LeavesOutMovesThatCanBePredicted) {
    std::vector<std::size_t> counts;
    for (const double x : {100, 103, 106, 109, 112, 115, 119, 122}) {
        counts.push_back(after_moving({x, 50, 3, 0}).size());
    }
    // Speed 3 predicts 103, 106 and 109, which are left out. 112 is predicted too but goes out
    // after three skips in a row. 119 goes out because 118 was predicted, and 122 follows from it
    // again.
    EXPECT_THAT(counts, ElementsAre(1, 0, 0, 0, 1, 0, 1, 0));
    // At speed 3 the next position would be 125, so standing still at 122 has to be told.
    EXPECT_THAT(after_moving({122, 50, 0, 0}), ElementsAre(message(207, u16{122}, u8{128})));
}

TEST_F(OwnPlayer, IsPublishedFromItsObjectInSimpleMode) {
    Figure& player = *runtime.stage.create<Figure>(object::player, {200, 100});
    player.sprite_index = platform::SpriteId{5};
    EXPECT_THAT(
        heard(),
        ElementsAre(message(3, named("sprite_index", 5)), message(3, named("image_speed", 1)),
                    message(3, named("image_xscale", 1)), message(3, named("image_yscale", 1)),
                    message(3, named("image_alpha", 1)), message(3, named("image_angle", 0)),
                    message(3, named("image_blend", 16777215)), message(242, Raw{200, 100})));
    // The figure also takes on the id of the player that it stands for.
    EXPECT_EQ(player.player_id, own_id);

    // Nobody sets a speed here: it is worked out from the 4 pixels moved since the last frame, and
    // a smaller y is further up.
    player.position.y -= 4;
    EXPECT_THAT(heard(), ElementsAre(message(204, Raw{48, 0x4c}))) << "speed 4, upward";
    player.position.x += 100;
    EXPECT_THAT(heard(), ElementsAre(message(208, u16{300}, u8{0x08}))) << "a jump has no speed";
    // Without the derived speed the same kind of move sends x alone.
    client.orx_optimize_enable_speed_polyfill(false);
    player.position.x += 1;
    EXPECT_THAT(heard(), ElementsAre(message(206, u16{301})));

    // The image index was absent from the first list and goes out only after the next line asks
    // for it.
    player.image_index = 0.5;
    client.orx_optimize_variables(true, true);
    // The script's answer replaces the real room, so 40 is published though no such room was
    // entered.
    client.scripts.define<script::Room>(9, "room", [] { return platform::RoomId{40}; });
    client.callbacks.orx_script_set_roomid(9);
    EXPECT_THAT(heard(),
                ElementsAre(message(3, named("room", 40)), message(3, named("image_index", 0.5))));

    client.setup.simple_mode = false;
    player.position.x += 1;
    EXPECT_THAT(heard(), IsEmpty());
}

// Mode 2 shows a received position at once, so tests can compare figures exactly without waiting
// for them to glide. One script serves logins and logouts alike, and it must cope with a null
// figure.
struct Others : Online {
    static constexpr PlayerRef bob{9};
    Players& players = client.players;

    Others() {
        client.smoothing.orx_optimize_set_spc(2);
        client.scripts.define<script::Presence>(9, "presence", [this](PlayerId id, auto* figure) {
            note(id, " ", figure ? figure->name : "without a figure");
        });
    }
};

TEST_F(Others, ComeAndGoWithFigureCallbackAndToast) {
    client.callbacks.orx_script_set_login(9);
    client.callbacks.orx_script_set_logout(9);
    introduce(9, "Bob");
    // A second introduction under a known id changes nothing: no new name, callback or toast.
    introduce(9, "Impostor");
    say(5, u8{2}, PlayerRef{10}, "Cy");
    say(51, bob, u8{1});
    // On arrival the callback comes before the toast, on leaving after it. Cy's messages, with 2
    // and 3 in place of 0 or 1, bring the callback without a toast.
    EXPECT_THAT(calls(), ElementsAre("9 Bob", "toast Bob logged in", "10 Cy"));
    EXPECT_EQ(players.orx_other_find(1), 10);
    EXPECT_EQ(players.orx_other_find(2), 0);
    EXPECT_EQ(players.orx_other_find_by_name("bOB"), 9);
    EXPECT_EQ(players.orx_other_find_by_name("Impostor"), -1);
    EXPECT_EQ(players.orx_other_admin_rights(9), 1);

    say(5, u8{1}, bob);
    say(5, u8{3}, PlayerRef{10});
    // Nobody has the id 11, so this must leave no trace in the calls.
    say(5, u8{1}, PlayerRef{11});
    // The callback can still read Bob's name, so the figure must outlive it and be removed only
    // afterwards.
    EXPECT_THAT(calls(), ElementsAre("toast Bob logged out", "9 Bob", "10 Cy"));
    EXPECT_EQ(runtime.stage.count(object::other_player) + players.orx_other_count(), 0);

    client.orx_settings(true, 1);
    client.reports.orx_message_reporting(0);
    introduce(9, "Bob");
    say(5, u8{1}, bob);
    EXPECT_THAT(calls(), ElementsAre("9 without a figure"));
}

TEST_F(Others, TakeEveryFigureOfTheirsAlongWhenTheyLeave) {
    client.callbacks.orx_script_set_logout(9);
    introduce(9, "Bob");
    calls();
    // A game may create further figures for a player itself. They are matched by player_id, and
    // each gets its own toast and callback when the player leaves.
    auto& own_figure = *runtime.stage.create<OtherFigure>(object::other_player);
    own_figure.player_id = 9;
    own_figure.name = "Bob's shadow";
    say(5, u8{1}, bob);
    EXPECT_THAT(calls(), ElementsAre("toast Bob logged out", "9 Bob",
                                     "toast Bob's shadow logged out", "9 Bob's shadow"));
    EXPECT_EQ(runtime.stage.count(object::other_player), 0);
}

TEST_F(Others, AnnouncedAgainAfterAMatchKeepTheirFigureAndItsChat) {
    introduce(9, "Bob");
    run();
    client.figures.find(9)->last_chat_message = "well played";
    say(91);
    introduce(9, "Bob");
    run();
    EXPECT_EQ(runtime.stage.count(object::other_player), 1);
    // The count alone would also hold for a figure that was removed and made anew; the chat
    // message shows that it is the same one.
    EXPECT_EQ(client.figures.find(9)->last_chat_message, "well played");
}

TEST_F(Others, AreNotReportedForTwoSecondsAfterALogin) {
    client.accounts.orx_login_execute(no_script);
    // Two seconds are 120 frames. Bob still falls inside them and Cy is the first one outside.
    run(118);
    introduce(9, "Bob");
    EXPECT_THAT(calls(), IsEmpty());
    introduce(10, "Cy");
    EXPECT_THAT(calls(), ElementsAre("toast Cy logged in"));

    bool is_first = true;
    on_window_step = [&] {
        // Logs in from within a frame, and only once: a login in every frame would start the quiet
        // time over and over.
        if (std::exchange(is_first, false)) client.accounts.orx_login_execute(no_script);
    };
    run(119);  // The frame of the login does not count.
    introduce(11, "Di");
    EXPECT_THAT(calls(), IsEmpty());
    introduce(12, "Ed");
    EXPECT_THAT(calls(), ElementsAre("toast Ed logged in"));
}

TEST_F(Others, StandWhereTheyAreAndWaitOutsideWhileInAnotherRoom) {
    introduce(9, "Bob");
    say(4, bob, 300, 400, Raw{165, 129, 239});
    say(3, bob, named("sprite_index", 5));
    say(3, bob, named("image_xscale", -2));
    // 255 sets only the lowest byte, which therefore holds red.
    say(3, bob, named("image_blend", 255));
    say(3, bob, named("image_index", 3));
    run();
    const OtherFigure& figure = *client.figures.find(9);
    EXPECT_EQ(figure.position, (Vec2{300, 400}));
    EXPECT_EQ(figure.direction(), 45);
    EXPECT_EQ(figure.sprite_index, platform::SpriteId{5});
    EXPECT_EQ(figure.image_scale, (Vec2{-2, 0.0001}));
    EXPECT_EQ(figure.image_blend, base::red);
    EXPECT_EQ(figure.image_index, 0) << "not synced unless the game asks";

    say(206, bob, u16{310});
    say(3, bob, named("room", 1));
    run();
    // The player's data goes on following the messages while the figure is parked off the screen,
    // so x has to be read from the data and not from the figure.
    EXPECT_EQ(players.orx_other_get_real(9, "x"), 310);
    EXPECT_EQ(figure.position, (Vec2{-1000, -1000}));
    EXPECT_FALSE(figure.visible);

    runtime.rooms.go_to_next();
    run(2);
    // Message 206 changed only x, so y is still the 400 of the first message.
    EXPECT_EQ(figure.position, (Vec2{310, 400}));
    EXPECT_TRUE(figure.visible);
}

/// Goes to the next room in its first step, as the player does through a passage.
class Passage final : public platform::Instance {
    void on_step() override { runtime().rooms.go_to_next(); }
};

TEST_F(Others, AreDrawnOnlyInTheRoomThatIsDrawn) {
    constexpr platform::ObjectId passage{62};
    constexpr int enter_world = 11;
    runtime.stage.define({.id = passage, .name = "passage", .make = platform::maker<Passage>()});
    client.scripts.define<script::Result>(enter_world, "enter_world",
                                          [this](int) { runtime.rooms.go_to_next(); });
    constexpr PlayerRef cy{10};
    introduce(9, "Bob");
    introduce(10, "Cy");
    say(4, bob, 300, 400, Raw{165, 129, 239});
    say(4, cy, 500, 200, Raw{165, 129, 239});
    say(3, cy, named("room", 1));
    const std::pair<const char*, std::function<void()>> ways_out[] = {
        {"through a passage", [&] { runtime.stage.create(passage); }},
        {"at the service's word", [&] { say(81); }},
        {"into the world once logged in",
         [&] {
             client.accounts.orx_login_execute(enter_world);
             say(2, wire::LoginStatus::accepted);
         }},
    };
    for (const auto& [way, leave] : ways_out) {
        SCOPED_TRACE(way);
        // Starts each way out from the same room, with Bob here and Cy in the next one.
        runtime.rooms.go_to(platform::RoomId::first);
        run();
        const OtherFigure& left_behind = *client.figures.find(9);
        const OtherFigure& met = *client.figures.find(10);
        ASSERT_TRUE(left_behind.visible && !met.visible);

        leave();
        // A single frame has to both change the room and put the figures right. If they were
        // placed before the change, Bob would be drawn once in a room he isn't in.
        run();
        ASSERT_EQ(runtime.rooms.current(), platform::RoomId{1});
        EXPECT_FALSE(left_behind.visible);
        EXPECT_EQ(left_behind.position, (Vec2{-1000, -1000}));
        EXPECT_TRUE(met.visible);
        EXPECT_EQ(met.position, (Vec2{500, 200}));
    }
}

TEST_F(Others, MayPublishNonsense) {
    // This mode steps on from the position shown, so a NaN let in once would stay there for good.
    client.smoothing.orx_optimize_set_spc(9);
    introduce(9, "Bob");
    say(3, bob, named("x", std::nan("")));
    say(3, bob, named("y", 1e308));
    say(3, bob, named("image_alpha", "opaque"));
    say(3, bob, named("image_angle", HUGE_VAL));
    say(3, bob, named("name", 5));
    run();
    say(242, bob, Raw{10, 20});
    // Gives the easing time to come within 0.01 of the valid position.
    run(60);
    const OtherFigure& figure = *client.figures.find(9);
    EXPECT_NEAR(base::distance(figure.position, {10, 20}), 0, 0.01);
    EXPECT_EQ(figure.image_angle, 0);
    // The text is kept as the variable's value, though the figure can't use it as a number.
    EXPECT_FALSE(players.orx_other_isreal(9, "image_alpha"));
    EXPECT_FALSE(players.orx_other_exists(9, "image_speed"));
    EXPECT_EQ(players.orx_other_get(10, "name"), ValueView(0));
}

TEST(DebugRun, AloneShowsWhatIsOddAboutTheServicesMessages) {
    for (const bool debug : {false, true}) {
        peer::ClientRig rig({.options = {.debug = debug}});
        rig.log_in();
        // Four messages about a player nobody has introduced, then a second introduction: five
        // oddities, each reported once, and only in a debug run.
        rig.say(242, PlayerRef{9}, Raw{1, 1});
        rig.say(3, PlayerRef{9}, named("hp", 1));
        rig.say(51, PlayerRef{9}, u8{1});
        rig.say(5, u8{1}, PlayerRef{9});
        rig.introduce(9, "Bob");
        rig.introduce(9, "Bob");
        rig.run();
        const std::vector<std::string> errors = rig.dialogs.take_errors();
        ASSERT_EQ(errors.size(), debug ? 5U : 0U);
        EXPECT_EQ(std::ranges::count(rig.log.lines, "Sending variable room = 0"), debug);
        if (!debug) continue;
        EXPECT_EQ(errors[0],
                  "Server is sending corrupt player info (4D): Player does not exist (id = 9)");
    }
}

}  // namespace
}  // namespace client
