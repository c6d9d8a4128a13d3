/*
 * Checks the player's and the game's key stores: writes are sent only when they change something,
 * the local copy follows the service, and a lost connection takes back what had not fully left.
 * The tests write, let a frame pass and compare messages and stored values. The fake line behind
 * network.line decides how many bytes get out and when it breaks.
 */
#include "client/fixture.h"

namespace client {
namespace {

using Unset = Offline;

struct Stores : Online {
    Storage& storage = client.storage;
};

TEST_F(Stores, SendOnlyChangesAndCacheTheirKeys) {
    // Seven writes make five messages, since 5.0 equals 5 and the second "5" repeats the first,
    // while the number 5 and the text "5" differ. From the third message on, 135 first ties the
    // key to a number, 2 for the number's entry and 3 for the text's, and message 12 then refers
    // to that.
    for (const base::Value& value : std::vector<base::Value>{5, 5.0, "5", "5", 5, "5", 5}) {
        storage.orx_ini_player_write("Stats", "Power", value);
    }
    storage.orx_ini_game_write("Updates", "version", 1.001);
    EXPECT_THAT(
        heard(),
        ElementsAre(message(12, named("Stats>Power", 5)), message(12, named("Stats>Power", "5")),
                    message(135, u8{2}, "Stats>Power", u8{197}), message(12, u8{2}),
                    message(135, u8{3}, "Stats>Power", u8{121}), message(12, u8{3}, '5'),
                    message(12, u8{2}), message(14, named("Updates>version", 1.001))));
    EXPECT_EQ(storage.orx_ini_game_read("Updates", "version").real(), 1.001);
    // The two stores are separate: the game's version key isn't found among the player's, and a
    // missing key there reads as an empty text.
    EXPECT_EQ(storage.orx_ini_player_read("Updates", "version").view(), ValueView(""));
}

TEST_F(Stores, FollowTheService) {
    storage.orx_ini_player_write("S", "3", 1);
    say(12, named("S>3", "theirs"));
    say(14, named("S>gone", 2));
    say(18, "S>gone");
    // Deleting a key that was never there must do no harm.
    say(17, "S>never");
    say(35, 1000, 2000, 12);
    heard();
    EXPECT_EQ(storage.orx_ini_player_read("S", "3").text(), "theirs");
    EXPECT_TRUE(storage.orx_ini_player_exists("S", 3));
    EXPECT_FALSE(storage.orx_ini_game_exists("S", "gone"));
    // Key and value both count: 3 characters for S>3 and 6 for theirs.
    EXPECT_EQ(storage.orx_ini_player_size(), 9);
    EXPECT_EQ(storage.orx_ini_game_size_limit(), 1000);
    EXPECT_EQ(storage.orx_ini_player_size_limit(), 2000);
    EXPECT_EQ(storage.orx_info_login_count(), 12U);

    // The same 1 as at the start, but the service has put another value in between, so it counts
    // as a change and is sent.
    storage.orx_ini_player_write("S", "3", 1);
    storage.orx_ini_player_delete("S", "3");
    storage.orx_ini_game_delete("S", "never");
    EXPECT_THAT(heard(), ElementsAre(StartsWith("135:"), message(12, u8{2}), message(17, "S>3"),
                                     message(18, "S>never")));
    EXPECT_FALSE(storage.orx_ini_player_exists("S", "3"));
}

// The line takes the first `room` bytes of a frame's changes and then breaks, in that frame or in
// the next. What had left stands, and what had not, or only in part, is taken back.
TEST_F(Stores, HoldNothingThatALostFrameCarried) {
    // Measures the first two changes that each round makes below. They must stay first and in this
    // order, or the cuts fall in other places than the cases say.
    const std::size_t write_then_delete =
        framed_size(12, named("S>p", 2)) + framed_size(18, "S>deleted");
    const struct {
        std::string_view cut;
        std::size_t room;
        bool breaks_a_frame_later;
        std::string_view p_after_the_loss;
        bool holds_deleted;
    } cases[] = {
        {"nothing left", 0, false, "1", true},
        {"a write and the delete left", write_then_delete, false, "2", false},
        {"the delete left but its last byte", write_then_delete - 1, false, "2", true},
        {"the delete left a frame before the line broke", write_then_delete, true, "2", false},
    };
    for (const auto& [cut, room, breaks_a_frame_later, p_after_the_loss, holds_deleted] : cases) {
        SCOPED_TRACE(cut);
        storage.orx_ini_game_write("S", "kept", 5);
        storage.orx_ini_game_write("S", "deleted", 1);
        storage.orx_ini_game_delete("S", "k");
        storage.orx_ini_player_write("S", "p", 1);
        // Gets the starting values out and drained before the line is limited, so that the limit
        // applies to the changes alone.
        heard();
        network.line->room = room;
        network.line->breaks = !breaks_a_frame_later;
        storage.orx_ini_player_write("S", "p", 2);
        storage.orx_ini_game_delete("S", "deleted");
        storage.orx_ini_player_write("S", "p", 3);
        storage.orx_ini_game_write("S", "kept", 7);
        storage.orx_ini_game_write("S", "k", 7);
        storage.orx_ini_game_write("S", "theirs", 7);
        // The service's value arrives while our own 7 is still on its way. Taking back the 7 must
        // lead to this 8, not to a missing key.
        say(14, named("S>theirs", 8));
        run();
        if (breaks_a_frame_later) {
            ASSERT_TRUE(client.connection.orx_info_isconnected());
            network.line->breaks = true;
            run();
        }
        ASSERT_FALSE(client.connection.orx_info_isconnected());
        EXPECT_EQ(storage.orx_ini_player_read("S", "p").to_text(), p_after_the_loss);
        // Without a connection a write shows until the next frame and is then taken back to the
        // last value that had left.
        storage.orx_ini_player_write("S", "p", 4);
        EXPECT_EQ(storage.orx_ini_player_read("S", "p").to_text(), "4");
        run();
        EXPECT_EQ(storage.orx_ini_player_read("S", "p").to_text(), p_after_the_loss)
            << "as it went nowhere";

        log_in();
        EXPECT_EQ(storage.orx_ini_game_exists("S", "deleted"), holds_deleted);
        EXPECT_EQ(storage.orx_ini_game_read("S", "kept").to_text(), "5");
        EXPECT_FALSE(storage.orx_ini_game_exists("S", "k"));
        EXPECT_EQ(storage.orx_ini_game_read("S", "theirs").to_text(), "8");
        storage.orx_ini_game_write("S", "k", 7);
        // The earlier 7 for this key was lost, so it must not pass for sent and hold this one
        // back. Nothing else goes out either: a new login doesn't repeat lost changes.
        EXPECT_THAT(heard(), ElementsAre(message(14, named("S>k", 7))));
    }
}

TEST_F(Stores, OnlyTheGamesNeedsAConnection) {
    network.line->closed = true;
    run();
    storage.orx_ini_player_write("S", "k", 1);
    EXPECT_TRUE(storage.orx_ini_player_exists("S", "k"));
    EXPECT_EQ(fatal([&] { storage.orx_ini_game_write("S", "k", 1); }),
              "Orxnet - Update 2.13: The script called requires the game to be connected to the "
              "server. Please verify you haven't been kicked by the server, and you aren't "
              "executing any scripts that should not be executed!");

    // With errors hidden the call returns instead of ending the game, but it still stores nothing,
    // and the read gives 0.
    client.diagnostics.orx_debug_hide_errors();
    storage.orx_ini_game_write("S", "k", 1);
    EXPECT_FALSE(storage.orx_ini_game_exists("S", "k"));
    EXPECT_EQ(storage.orx_ini_game_read("S", "k").view(), ValueView(0));
}

TEST_F(Unset, EachCallComplainsOnceOfTheMissingSettings) {
    runtime.stage.create(object::controller);
    client.connection.orx_connect();
    say(100, u8{1});
    run();
    // Drains the complaints of connecting, so that the first call below is charged only with its
    // own.
    errors();
    Storage& storage = client.storage;
    const std::function<void()> calls[] = {
        [&] { storage.orx_ini_player_write("S", "k", 1); },
        [&] { storage.orx_ini_player_read("S", "k"); },
        [&] { storage.orx_ini_player_delete("S", "k"); },
        [&] { storage.orx_ini_game_write("S", "k", 1); },
        [&] { storage.orx_ini_game_read("S", "k"); },
        [&] { storage.orx_ini_game_delete("S", "k"); },
    };
    for (std::size_t n = 0; n < std::size(calls); ++n) {
        calls[n]();
        // Exactly one error for a call, also where it passes through several checks.
        EXPECT_THAT(errors(),
                    ElementsAre("orx_settings wasn't called before calling an other script!"))
            << "call " << n;
    }
}

}  // namespace
}  // namespace client
