/*
 * Covers the life of a connection: finding the host, sending the request, being accepted,
 * exchanging messages, and ending through a failed send, a close or a fatal error. The simulated
 * line can be limited in room, broken or closed, which makes partial sends and losses repeatable.
 * Connecting starts without a connection, Connected starts logged in, and a loss must reach its
 * callback exactly once per connection.
 */
#include "client/fixture.h"

namespace client {
namespace {

using Connecting = Offline;
using Connected = Online;

TEST_F(Connecting, SendsItsRequestFirstAndIsConnectedOnceAnswered) {
    // This is composed before there is a connection, so it must appear neither in the request nor
    // after the acceptance.
    client.peers.orx_admin_unban("composed too early");
    // The second argument comes back as the last number of the request.
    client.orx_settings(true, 1.5);
    client.connection.orx_connect();
    run();

    wire::Writer expected;
    expected.u16(50).u8(1).f64(2.13).u8(1).f64(client.settings.game_id);
    for (const double value : client.settings.check_values) expected.f64(value);
    expected.u8(18).u8(65).f64(1.5);
    EXPECT_THAT(network.line->from_client, testing::ElementsAreArray(expected.written()));
    EXPECT_THAT(network.attempts, ElementsAre("localhost", "127.0.0.1:25500"));
    EXPECT_THAT(network.timeouts, ElementsAre(std::chrono::milliseconds(2500)));
    EXPECT_FALSE(client.connection.orx_info_isconnected());

    network.line->from_client.clear();
    // Two messages arrive in one piece. Each starts with twice its size: 0x02 for message 1 alone,
    // which accepts the connection, and 0x04 for message 100 with the value 7, which is answered.
    say_bytes(Raw{0x02, 0x01, 0x04, 0x64, 0x07});
    EXPECT_THAT(heard(), ElementsAre(message(100)));
    EXPECT_TRUE(client.connection.orx_info_isconnected());
    EXPECT_TRUE(client.connection.orx_info_isresponding());
    EXPECT_FALSE(client.connection.orx_info_isloggedin());
    EXPECT_EQ(client.connection.orx_info_ping(), 21);

    say(101, u8{10});
    EXPECT_THAT(heard(), ElementsAre(message(100)));
    EXPECT_EQ(client.connection.orx_info_ping(), 798);
}

TEST(Options, HostAndPortStandOverTheSettingsAndEveryFormIsTried) {
    peer::ClientRig rig({.options = {.host = "far", .port = 4000}});
    rig.network.addresses["http://far"] = "0.0.0.0";
    rig.client.connection.orx_connect();
    EXPECT_THAT(std::exchange(rig.network.attempts, {}),
                ElementsAre("far", "http://far", "www.far", "http://www.far"));
    EXPECT_THAT(rig.log.lines, IsEmpty());

    rig.network.addresses["far"] = "10.0.0.1";
    rig.client.connection.orx_connect();
    // Once a form resolves, the remaining ones are skipped. The port from the options is tried
    // first and 110 after it, and further down 110 alone is enough to connect.
    EXPECT_THAT(rig.network.attempts, ElementsAre("far", "10.0.0.1:4000", "10.0.0.1:110"));
    EXPECT_THAT(rig.log.lines, ElementsAre("Socket failed to connect to server!"));
    EXPECT_FALSE(rig.client.connection.is_open());

    rig.network.open_ports = {110};
    rig.client.connection.orx_connect();
    EXPECT_TRUE(rig.client.connection.is_open());
}

TEST_F(Connecting, ToTheDebugServiceLooksNothingUp) {
    client.diagnostics.orx_debug_enable();
    client.connection.Xandor_connectdebug();
    EXPECT_THAT(network.attempts, ElementsAre("127.0.0.1:25500"));
    EXPECT_THAT(network.timeouts, ElementsAre(std::nullopt)) << "as long as the system waits";
    EXPECT_THAT(log.lines, ElementsAre("Connecting.", "Connecting..", "Sending connection request",
                                       "Sending connection request"));
}

TEST_F(Connecting, CanBeTriedAgainAfterAFailedSend) {
    client.orx_settings(true, 1);
    // Ten bytes fit before the line breaks, so the request leaves only in part. The half-sent
    // request must not stand in the way of the next connection.
    network.line->room = 10;
    network.line->breaks = true;
    run();
    EXPECT_FALSE(client.connection.is_open());

    connect();
    EXPECT_TRUE(client.connection.orx_info_isconnected());
}

TEST_F(Connected, AFullSocketOnlyDelaysWhatIsSent) {
    // The message takes 12 bytes: the size, the id, two for the text's length and eight letters.
    // Three fit, which leaves the 9 in the log, and the rest follows once there is room.
    network.line->room = 3;
    client.peers.orx_admin_unban("patience");
    run(3);
    EXPECT_THAT(log.lines, Contains("9 bytes left"));
    network.line->room = 100;
    EXPECT_THAT(heard(), ElementsAre(message(34, "patience")));
}

TEST_F(Connected, TakesAtMostFourMebibytesAFrameFromTheSocket) {
    // The content alone fills the limit, and the size and id go beyond it. Message 100 behind it
    // is therefore not reached in the first frame and is answered in the second.
    say(13, Raw(4 << 20, 0));
    say(100, u8{1});
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(heard(), ElementsAre(message(100)));
}

TEST_F(Connected, AFailedSendIsReportedOnce) {
    client.callbacks.orx_script_set_connection_lost(text_script);
    network.line->room = 3;
    network.line->breaks = true;
    client.peers.orx_admin_unban("too late");
    EXPECT_THAT(calls(), ElementsAre("Disconnect"));
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_FALSE(client.connection.orx_info_isconnected());
    EXPECT_FALSE(client.connection.orx_info_isloggedin());
}

TEST_F(Connected, ALossIsReportedOnceWhateverIsSentAfterIt) {
    client.callbacks.orx_script_set_connection_lost(text_script);
    network.line->closed = true;
    client.self.orx_self_set("v", 1);
    EXPECT_THAT(calls(), ElementsAre("Disconnect"));
    // Setting a value on a dead connection must not report the loss again. The later login opens a
    // new connection, whose own loss is reported once more.
    client.self.orx_self_set("v", 2);
    EXPECT_THAT(calls(), IsEmpty());

    log_in();
    network.line->room = 0;
    network.line->breaks = true;
    client.self.orx_self_set("v", 3);
    EXPECT_THAT(calls(), ElementsAre("Disconnect")) << "as the new connection is lost";
}

TEST_F(Connected, ACloseIsALossOnceTheLastWordsAreHandled) {
    client.callbacks.orx_script_set_connection_lost(text_script);
    client.accounts.orx_login_execute(result_script);
    run();
    say(2, u8{0}, u8{7});
    // The reply and the close come together. The reply is handled first, so the login ends with
    // its real code 7, and the loss is reported a frame later.
    network.line->closed = true;
    EXPECT_THAT(calls(), ElementsAre("7"));
    EXPECT_THAT(calls(), ElementsAre("Disconnect"));
    EXPECT_FALSE(client.connection.is_open());
}

TEST_F(Connected, ANewConnectionStartsAfresh) {
    introduce(9, "Bob");
    for (const double value : {100, 101, 102}) client.storage.orx_ini_player_write("S", "k", value);
    // 0x20 announces 16 bytes but two follow. If the remainder were kept, it would swallow the
    // first messages of the next connection.
    say_bytes(Raw{0x20, 0x0a, 0x02});  // The start of a message that never ends.
    network.line->closed = true;
    run(2);
    // Written while the line is down, this value is never sent, not even after the new login.
    client.storage.orx_ini_player_write("S", "unsent", 1);

    client.connection.orx_connect();
    accept();
    say(53, u8{2});
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(client.connection.orx_info_isconnected());
    EXPECT_FALSE(client.connection.orx_info_isloggedin());
    EXPECT_EQ(client.self.orx_master_player(), 0) << "index 2 meant Bob on the old connection";
    EXPECT_EQ(client.players.orx_other_count() + runtime.stage.count(object::other_player), 0);

    say(2, u8{1});
    // The value equals the last one written on the old connection and is still sent, with its name
    // in full, as neither names nor indices carry over.
    client.storage.orx_ini_player_write("S", "k", 102);
    EXPECT_THAT(heard(), ElementsAre(message(12, named("S>k", 102)), message(3, named("room", 0)),
                                     message(252, u8{0x08})));
}

TEST_F(Connected, UnknownEmptyAndOverlongMessagesAreSteppedOver) {
    log.lines.clear();
    say(13, 1.0);
    say_bytes(Raw{0x00});
    say(60, 1.0);
    say(98);
    say(97, 1, 2);
    // The text behind the byte that is read must be skipped to its end; otherwise message 50 after
    // it would not be recognised and the player would not become a guest.
    say(49, u8{3}, "more than it reads");
    say(50);
    // The size announces two bytes but one has come, so the message waits unanswered and its two
    // bytes are the ones the log reports as left.
    say_bytes(Raw{0x04, 0x64});
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(log.lines, ElementsAre("Unknown mid: 13; Size: 9", "Bytes left: 2"));
    EXPECT_EQ(client.self.orx_self_admin_rights(), 3);
    EXPECT_TRUE(client.self.orx_self_isguest());
}

TEST_F(Connected, ErrorsOfTheServiceAreShownAndAFatalOneEndsTheGame) {
    say(16, "disk full");
    run();
    EXPECT_THAT(errors(), ElementsAre("SERVER ERROR: disk full"));

    // Hiding errors silences message 16 but not the fatal 254, which still shows its text, says
    // goodbye with 255 and ends the game.
    client.diagnostics.orx_debug_hide_errors();
    say(16, "unseen");
    say(254, "closing down");
    EXPECT_THAT(heard(), ElementsAre(message(255)));
    EXPECT_THAT(errors(), ElementsAre("closing down"));
    EXPECT_EQ(runtime.state(), platform::RunState::ended);
}

TEST_F(Connected, ATextTooLongForItsLengthIsRefused) {
    const std::string text(65536, 'x');
    client.chat.orx_chat(text, 0);
    client.storage.orx_ini_player_write("S", "k", text);
    client.self.orx_self_set("v", text);
    client.peers.orx_p2p_send(1, 9, {text});
    EXPECT_THAT(heard(), ElementsAre(StartsWith("140:")));
    EXPECT_THAT(errors(), testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("65535"))));
    // A refused text must leave no trace on this side either, or the client would show what the
    // service never received.
    EXPECT_EQ(client.chat.orx_chat_num(), 0);
    EXPECT_FALSE(client.storage.orx_ini_player_exists("S", "k"));
}

}  // namespace
}  // namespace client
