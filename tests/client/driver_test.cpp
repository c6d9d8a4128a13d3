/*
 * Plays the server to a whole client and checks its frame step, its action queue and the commands
 * it carries out. A test feeds messages with say() or puts actions straight into the queue, lets a
 * frame pass, and compares what the scripts noted, what the client sent and which errors came up.
 * calls() runs a frame before it hands over its notes, while errors() only takes what is there, so
 * the order of the checks matters. Unset tests start without a login, Driver tests with one.
 */
#include "client/fixture.h"
#include "support/allocations.h"
#include "support/files.h"

namespace client {
namespace {

using platform::RoomId;
using Unset = Offline;
using Driver = Online;

TEST_F(Unset, OnlyTicksTheWindowsAndComplainsOfCalls) {
    runtime.stage.create(object::controller);
    client.connection.orx_connect();
    say(100, u8{1});
    run(2);
    EXPECT_EQ(window_steps, 2);
    EXPECT_EQ(client.connection.orx_info_ping(), 0);
    errors();

    client.diagnostics.orx_debug_hide_errors();
    client.globals.orx_global_set("goes", "on");
    EXPECT_THAT(errors(),
                ElementsAre("orx_settings wasn't called before calling an other script!"));
    EXPECT_TRUE(client.globals.orx_global_exists("goes"));

    client.orx_settings(true, 1);
    run();
    EXPECT_EQ(client.connection.orx_info_ping(), 3);
    // The controller made at the start of the test is taken as it is; settings that made one of
    // their own would give 2.
    EXPECT_EQ(runtime.stage.count(object::controller), 1);
}

TEST_F(Unset, TakesThePlayerObjectsOnlyAsAPairAndAPersistentController) {
    client.orx_settings(true, 1, object::player);
    EXPECT_EQ(client.setup.obj_player, platform::ObjectId::none);
    client.orx_settings(true, 1, object::player, object::other_player);
    EXPECT_TRUE(runtime.stage.type(object::other_player)->persistent);
    EXPECT_EQ(fatal([&] { client.orx_init(object::token); }),
              "orx_init(): The Orxnet-object should be persistent.");
}

TEST_F(Driver, WorksWithoutWindows) {
    // The fixture itself serves as the windows, so this takes away the receiver of the login
    // result. The frame inside calls() must get past that result and still make Bob's figure.
    client.windows = nullptr;
    introduce(9, "Bob");
    client.accounts.orx_login_execute(window_finish_marker);
    say(2, u8{1});
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(runtime.stage.count(object::other_player), 1);
}

TEST_F(Driver, ArgumentsOfTheWrongKindGetTheirErrorAndHaveNoEffect) {
    Token& token = *runtime.stage.create<Token>(object::token);
    Client& c = client;
    // Each row pairs a call with the beginning of its error. Script 99 is not defined, while
    // plain_script is defined but of another kind, and both end in the same complaint. View 8 is
    // the first past the range 0 to 7.
    const std::pair<std::function<void()>, const char*> mistakes[] = {
        {[&] { c.reports.orx_message_reporting("all"); }, "server_message_reporting: Expected"},
        {[&] { c.orx_optimize_variables(1, "no"); }, "server_optimize_variables: Expected"},
        {[&] { c.callbacks.orx_script_set_kick("text"); }, "When calling a orx_script_* funcion"},
        {[&] { c.callbacks.orx_script_set_kick(99); }, "server_script_*: The script provided"},
        {[&] { c.callbacks.orx_script_set_kick(plain_script); }, "server_script_*: The script"},
        {[&] { c.instances.orx_instance_sync_var_add(1, 1); }, "orx_instance_sync_var_add: Exp"},
        {[&] { c.instances.orx_instance_sync("token", 1); }, "orx_instance_sync: Got a string"},
        {[&] { c.instances.orx_instance_sync(token, "full"); }, "orx_instance_sync: Expected the"},
        {[&] { c.instances.orx_instance_sync(token, 6); }, "orx_instance_sync: Invalid second"},
        {[&] { c.accounts.orx_login_execute("done"); }, "server_login_execute: Expected"},
        {[&] { c.accounts.orx_register("a", "b", "b", "c", "done"); }, "server_register: Got"},
        {[&] { c.storage.orx_ini_player_write("S", 3, 1); }, "GameINI: section & key"},
        {[&] { c.storage.orx_ini_game_read(3, "k"); }, "GameINI: section & key"},
        {[&] { c.storage.orx_ini_game_delete(3, "k"); }, "GameINI: section & key"},
        {[&] { c.chat.orx_chat(1, 1); }, "orx_chat: Expected the first"},
        {[&] { c.chat.orx_chat_local("a", "red"); }, "server_chat_local: One or more"},
        {[&] { c.chat.orx_chat_bind_pos(0, 0, 1, "1"); }, "orx_chat_bind_pos: Expected all"},
        {[&] { c.chat.orx_chat_bind_room("top", 1); }, "orx_chat_bind_room: Expected all"},
        {[&] { c.chat.orx_chat_bind_view(0, 1, "1"); }, "orx_chat_bind_view: Expected all"},
        {[&] { c.chat.orx_chat_bind_view(8, 1, 1); },
         "orx_chat_bind_view: There are only 8 views (0-7), but got view 8 as argument."},
        {[&] { c.chat.orx_chat_colors(0, "grey", 1); }, "orx_chat_colors: Expected all"},
        {[&] { c.highscores.orx_highscore_add_guest(1, "a", 1, "done"); }, "orx_highscore_add_g"},
        {[&] { c.friends.orx_friend_send_request(1, 1); }, "server_friend_send_request: Expected"},
        {[&] { c.teams.orx_team_score_add(1, "5"); }, "server_team_score_add: Got one or more"},
        {[&] { c.peers.orx_p2p_send(1, 9, std::vector<ValueView>(17)); }, "orx_p2p_send: A mess"},
    };
    for (const auto& [mistake, error] : mistakes) {
        mistake();
        EXPECT_THAT(errors(), ElementsAre(StartsWith(error)));
    }
    // The second pass has the errors hidden: a call must stay without effect even when nobody is
    // told. The final heard() covers both passes, as neither of them collects messages in between.
    client.diagnostics.orx_debug_hide_errors();
    for (const auto& mistake : mistakes) mistake.first();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Driver, ALogoutRemovesTheOtherPlayersFiguresUnlessTheirObjectIsZero) {
    const platform::ObjectId zero{0};
    // Makes figures of the same class as the usual ones, so that the id 0 is the difference that
    // decides whether a logout removes them.
    runtime.stage.define({.id = zero, .name = "zero", .make = platform::maker<OtherFigure>()});
    for (const auto& [figures, left] : {std::pair{object::other_player, 0}, {zero, 1}}) {
        client.orx_settings(true, 1, object::player, figures);
        runtime.stage.create(figures);
        client.orx_logout();
        EXPECT_EQ(runtime.stage.count(figures), left) << to_number(figures);
    }
}

TEST_F(Driver, HandlesTenThousandActionsAFrame) {
    client.callbacks.orx_script_set_session_change(result_script);
    // Queues 10001 actions, 0 to 10000. One frame carries out 10000 of them, 0 to 9999, and
    // reports an error; the last one stays in the queue and comes out in the frame that the second
    // calls() runs.
    for (int n = 0; n <= 10000; ++n) client.actions.XAction(ACTION_SESSION_CHANGED, n);
    EXPECT_EQ(calls().size(), 10000U);
    EXPECT_THAT(errors(), ElementsAre("Aplication hung on retrieving DLL action-info."));
    EXPECT_THAT(calls(), ElementsAre("10000"));
}

TEST_F(Driver, ACallbackSeesItsActionAndMayStepOrQueueAnother) {
    Actions& actions = client.actions;
    client.scripts.define<script::Text>(9, "curious", [&](std::string_view) {
        note(actions.orx_action_get_id(), " ", actions.orx_action_get_sender(), " ",
             actions.orx_action_get_argument_string(0));
        EXPECT_EQ(actions.orx_action_get_argument(0), ValueView(2.5));
        actions.XAction1(ACTION_ERROR_TEXT, 0, "queued meanwhile");
        // Steps the client from inside its own step. The kick is noted once, so the inner step
        // does not deliver the action that is being handled a second time.
        client.orx_step();
    });
    client.callbacks.orx_script_set_kick(9);
    actions.XAction(static_cast<ActionType>(12));
    actions.XAction1(ACTION_KICKED, 4, 2.5);
    EXPECT_THAT(calls(), ElementsAre("20 4 2.50"));
    EXPECT_THAT(errors(), ElementsAre("Unknown action ID: 12", "queued meanwhile"));
    EXPECT_EQ(actions.orx_action_get_id(), ACTION_NONE);
    EXPECT_EQ(actions.orx_action_goto_next(), 0);
}

TEST_F(Unset, DeferredScriptsWaitForALogin) {
    connect();
    client.Xandor_script_push(plain_script);
    EXPECT_THAT(calls(), IsEmpty());
    log_in();
    EXPECT_THAT(calls(), ElementsAre("plain"));
}

TEST_F(Driver, ObeysSoundAndRoomCommands) {
    for (const u8 type : {0, 1, 2, 3}) say(21, 2, type);
    say(21, 99, u8{1});
    say(84, 2);
    say(85);
    run();
    EXPECT_THAT(speaker.calls,
                ElementsAre("play bell", "loop bell", "stop bell", "stop bell", "stop all"));

    const auto room_after = [&](int id, auto... fields) {
        say(id, fields...);
        run();
        return to_number(runtime.rooms.current());
    };
    log.lines.clear();
    // Room 99 does not exist, so the game stays in room 0 and nothing is logged; the one line in
    // the log is from the command for room 2.
    EXPECT_EQ(room_after(80, 99), 0);
    EXPECT_EQ(room_after(80, 2), 2);
    EXPECT_THAT(log.lines, ElementsAre("Server command: 2"));
    // Room 2 is the last, so going on from it changes nothing; from room 1, at the end of the
    // test, the same command leads to 2.
    EXPECT_EQ(room_after(81), 2);
    EXPECT_EQ(room_after(82), 1);
    runtime.stage.create(object::token);
    EXPECT_EQ(room_after(83), 1);
    EXPECT_EQ(runtime.stage.count(object::token), 0);
    EXPECT_EQ(room_after(81), 2);
}

TEST_F(Driver, ListsItsResources) {
    const auto listed = [&](u8 kind) {
        say(20, kind);
        run();
        return heard();
    };
    EXPECT_THAT(listed(0), ElementsAre(message(20, u8{0}, 2, "bell")));
    EXPECT_THAT(listed(1), Contains(message(20, u8{1}, 999, "script")));
    EXPECT_THAT(listed(2),
                ElementsAre(message(20, u8{2}, 0, "bare"), message(20, u8{2}, 1, "second"),
                            message(20, u8{2}, 2, "third")));
    EXPECT_THAT(listed(3), Contains(message(20, u8{3}, 2, "result")));
    // Kind 4 is answered with message 31 instead of 20, and kind 5 with nothing.
    EXPECT_THAT(listed(4), ElementsAre(message(31, 5, "block5", 16, 8, 8, 4, 0, 0, 16, 8)));
    EXPECT_THAT(listed(5), IsEmpty());
}

TEST_F(Driver, CarriesOutTheActionsThatOnlyAGameCanQueue) {
    const support::TempDir folder;
    const std::string file = folder.path() / "new.png";
    platform::save_png(platform::Image({3, 2}), file);
    const platform::Instance& player = *runtime.stage.create(object::player);

    // The three values are the kind of resource, its number and the file. calls() below runs the
    // frame that carries the actions out, so the sprite, the file and the angle are checked after
    // it.
    client.actions.push({ACTION_RESOURCE_REPLACED, 0, {{0}, {5}, {file}}});
    client.actions.push({ACTION_SET_OWN_VARIABLE, 0, {{45, "image_angle"}}});
    client.actions.XAction1(ACTION_ACHIEVEMENT, 0, "First blood");
    client.reports.hide_login();
    EXPECT_THAT(calls(), ElementsAre("toast Achievement unlocked: First blood"));
    EXPECT_EQ(runtime.sprites.size(platform::SpriteId{5}), (base::Vec2{3, 2}));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(player.image_angle, 45);

    const std::string backdrop = folder.path() / "backdrop.png";
    // Its size differs from the 3 by 2 of the first picture; otherwise the check could pass
    // without a second replacement.
    platform::save_png(platform::Image({1, 4}), backdrop);
    client.actions.push({ACTION_RESOURCE_REPLACED, 0, {{2}, {5}, {backdrop}}});
    run();
    EXPECT_EQ(runtime.sprites.size(platform::SpriteId{5}), (base::Vec2{1, 4}))
        << "a room's backdrop is a sprite";
    EXPECT_FALSE(std::filesystem::exists(backdrop));
}

TEST_F(Driver, AFrameInWhichNothingHappensAllocatesAndSendsNothing) {
    // Too long for a string's inner buffer, so a needless copy of it would have to allocate and
    // would be counted.
    const std::string long_name = "a_name_too_long_for_any_small_string";
    runtime.stage.create(object::player, {300, 200});
    introduce(9, long_name);
    say(10, PlayerRef{9}, 0, "a line with a # that is also quite long");
    say(29, PlayerRef{9}, u16{1}, Raw{0xc0, 60, 0x08});
    client.instances.orx_instance_sync(*runtime.stage.create(object::token), is_full);
    client.chat.orx_chat_toggle(true);
    tap(platform::Key::enter);
    type("half a sentence with a # and no end");
    // Runs in the frames and writes the same values again each time: an unchanged value must
    // neither be sent nor cost memory.
    on_step = [&] {
        client.storage.orx_ini_player_write(long_name, long_name, 1.5);
        client.storage.orx_ini_game_write("Updates", "version", long_name);
        client.self.orx_self_set(long_name, long_name);
        client.globals.orx_global_set(long_name, long_name);
        client.players.orx_other_get(9, "name");
    };
    run(100);
    network.line->from_client.clear();

    const std::uint64_t before = support::allocation_count();
    run(100);
    // Compared before heard(), whose own strings would add to the count.
    EXPECT_EQ(support::allocation_count(), before);
    EXPECT_THAT(heard(), IsEmpty());
}

}  // namespace
}  // namespace client
