/*
 * Checks how logins and registrations travel from the client's calls to the service and back: the
 * messages sent, the results given to callbacks and the state left afterwards. A login gathers a
 * name, a password and a token before it is executed, and the tests then play the service with
 * say. Both heard and calls hand over what is new since their last use, so their order within a
 * test matters, and a bare calls() merely discards earlier results.
 */
#include "base/encoding.h"
#include "client/fixture.h"

namespace client {
namespace {

struct Logins : Offline {
    Accounts& accounts = client.accounts;

    // Sets all three values each time, so that nothing from an earlier login in the same test
    // carries over. With both defaults the login goes out as a guest: a 0 and the name alone.
    void start_login(std::string_view password = "", std::string_view token = "") {
        accounts.orx_login_set_username("Ann");
        accounts.orx_login_set_password(password);
        accounts.orx_login_set_token(token);
        accounts.orx_login_execute(result_script);
    }
};

TEST_F(Logins, GoAsGuestWithDigestsOrWithAToken) {
    connect();
    start_login();
    start_login("secret", "ticket");
    // Nothing is set again before this execute, and the message carries an empty name: the login
    // before has used the values up. That login had both a password and a token, and the token
    // won, as no digest was sent.
    accounts.orx_login_execute(no_script);
    EXPECT_THAT(heard(), ElementsAre(message(2, u8{0}, "Ann"), message(2, u8{2}, "Ann", "ticket"),
                                     message(2, u8{0}, "")));

    const auto digest = [](const std::string& text) {
        return base::hex_encode(base::sha512(text));
    };
    // The first salt is decoded from base64 before it is appended to the password, while the
    // second is appended as the text it is.
    const std::string salt = *base::base64_decode(client.settings.login_salt_1);
    // The first character is U+0141, which takes two bytes in UTF-8. It enters the digests as its
    // low byte 0x41, which is "A", and the length sent is 6 because characters are counted, not
    // the 7 bytes.
    start_login("\u0141bcdef");
    EXPECT_THAT(heard(), ElementsAre(message(2, u8{1}, "Ann", digest("Abcdef" + salt), u8{6},
                                             digest("AbcdefAnn" + client.settings.login_salt_2))));
    EXPECT_EQ(client.self.orx_self_name(), "Ann");

    // The length travels in one byte, so 300 arrives as 300 - 256 = 44, while the digests still
    // cover the whole password.
    const std::string long_password(300, 'p');
    start_login(long_password);
    EXPECT_THAT(heard(),
                ElementsAre(message(2, u8{1}, "Ann", digest(long_password + salt), u8{44},
                                    digest(long_password + "Ann" + client.settings.login_salt_2))));
}

TEST_F(Logins, EndInTheirCallbackOrInTheWindows) {
    connect();
    start_login("wrong");
    say(2, u8{0}, u8{3});
    EXPECT_THAT(calls(), ElementsAre("3"));

    // No new login was started, so this second reply reaches the same callback. It reports 3
    // again, although the reply brings a text and no code; the text becomes the save code and the
    // client stays logged out.
    say(2, u8{2}, Raw{'o', 'k', 0});
    EXPECT_THAT(calls(), ElementsAre("3"));
    EXPECT_EQ(accounts.login_save_code(), "ok");
    EXPECT_FALSE(client.connection.orx_info_isloggedin());

    // The marker takes the place of a script and sends the result to the login window, where
    // success counts as 0.
    accounts.orx_login_execute(window_finish_marker);
    say(2, u8{1});
    EXPECT_THAT(calls(), ElementsAre("login window 0"));
    EXPECT_TRUE(client.connection.orx_info_isloggedin());

    client.callbacks.orx_script_set_authentication_token_received(text_script);
    say(145, "ticket");
    EXPECT_THAT(calls(), ElementsAre("ticket"));
}

TEST_F(Logins, StartedEarlyLeaveOnceTheConnectionIsAccepted) {
    // The port opens only after orx_settings, so no connection can exist when the login starts.
    network.open_ports = {};
    client.orx_settings(true, 1);
    network.open_ports = {25500};
    start_login();
    // The waiting login took its values when it was executed, so this later name must not show up
    // in its message.
    accounts.orx_login_set_username("Someone else");
    run(5);
    EXPECT_EQ(network.line->from_client.size(), 51U + 1);
    accept();
    EXPECT_THAT(heard(), ElementsAre(message(2, u8{0}, "Ann")));
}

TEST_F(Logins, AndRegistrationsEndAlsoWithoutAConnection) {
    network.open_ports = {};
    client.orx_settings(true, 1);
    const auto start_both = [&] {
        start_login();
        accounts.orx_register("Ann", "secret", "secret", "a@b.c", window_finish_marker);
    };
    const auto both_fail = ElementsAre("13", "register window -1");
    start_both();
    EXPECT_THAT(calls(), both_fail);

    network.open_ports = {25500};
    // A line lost before it is accepted and one lost afterwards must end both requests in the same
    // way.
    for (const bool accepted : {false, true}) {
        start_both();
        if (accepted) accept();
        EXPECT_THAT(calls(), IsEmpty());
        network.line->closed = true;
        EXPECT_THAT(calls(), both_fail);
    }
    // The callback was told 13, yet the getter answers 24 while the connection is gone. Connecting
    // again brings 13 back without a further callback.
    EXPECT_EQ(accounts.orx_login_errorcode(), 24);

    connect();
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(accounts.orx_login_errorcode(), 13) << "until the next login ends";
}

TEST_F(Logins, ThatFindNoConnectionKeepWhatWasSetForThem) {
    network.open_ports = {};
    client.orx_settings(true, 1);
    start_login("secret");
    EXPECT_THAT(calls(), ElementsAre("13"));

    network.open_ports = {25500};
    accounts.orx_login_execute(result_script);
    network.line->closed = true;
    EXPECT_THAT(calls(), ElementsAre("13"));

    // The name and password were set once and have outlived a refused port and a line that closed
    // before it was accepted. Only a login that really leaves uses them up.
    accounts.orx_login_execute(result_script);
    accept();
    const base::Settings& settings = client.settings;
    EXPECT_THAT(heard(),
                ElementsAre(message(2, u8{1}, "Ann", wire::first_digest("secret", settings), u8{6},
                                    wire::second_digest("secret", "Ann", settings))));
}

TEST_F(Logins, ThatFindNoConnectionEndTheGuestAsWell) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "lost before it was accepted");
        network.open_ports = {25500};
        log_in();
        say(50);
        client.orx_logout();
        network.line->closed = true;
        run();
        calls();
        // The guest state outlasts the logout and the lost line. Without this assertion the last
        // check of the loop could pass for the wrong reason.
        ASSERT_TRUE(client.self.orx_self_isguest());

        if (refused) network.open_ports = {};
        accounts.orx_login_execute(result_script);
        if (!refused) network.line->closed = true;
        EXPECT_THAT(calls(), ElementsAre("13"));
        EXPECT_FALSE(client.self.orx_self_isguest());
    }
}

TEST_F(Logins, AndRegistrationsTooLongToSendEndAsInvalidNames) {
    connect();
    // A text is sent behind a length of two bytes, so 65536 is the first size that no longer fits.
    const std::string name(65536, 'x');
    accounts.orx_login_set_username(name);
    accounts.orx_login_execute(result_script);
    accounts.orx_register(name, "secret", "secret", "a@b.c", result_script);
    // The answer is 0 at once, not the -1 of a question still open, as the name cannot be sent.
    EXPECT_EQ(accounts.orx_login_player_has_account(name), 0) << "it can never be answered";
    EXPECT_THAT(errors(), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("65535"))));
    EXPECT_THAT(calls(), ElementsAre("11", "8"));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Logins, CodesHaveTheirTexts) {
    connect();
    EXPECT_EQ(accounts.orx_login_error_tostring(3), "Wrong password!");
    EXPECT_EQ(accounts.orx_login_error_tostring(8),
              "You've been banned from Orxnet (For more info, see http://localhost/)");
    EXPECT_EQ(accounts.orx_login_error_tostring(24), "Unknown errorcode 24");
    EXPECT_EQ(accounts.orx_register_error_tostring(1), "Registration succesful");
    EXPECT_EQ(accounts.orx_register_error_tostring(-2), "Unknown errorcode -2");
    // A missing connection has different numbers for logins and registrations but shares one text.
    EXPECT_EQ(accounts.orx_register_error_tostring(register_no_connection),
              accounts.orx_login_error_tostring(13));
}

TEST_F(Logins, ARegistrationGoesAsTyped) {
    connect();
    // The two passwords differ on purpose: the client does not compare them but leaves that to the
    // service, whose code reaches the callback unchanged.
    accounts.orx_register("Ann", "one", "two", "mail", result_script);
    EXPECT_THAT(heard(), ElementsAre(message(52, "Ann", "one", "two", "mail")));
    EXPECT_EQ(accounts.orx_register_errorcode(), -2);
    say(52, u8{2});
    EXPECT_THAT(calls(), ElementsAre("2"));
    EXPECT_EQ(accounts.orx_register_errorcode(), 2);
}

TEST_F(Logins, AskForAnAccountOnceAndAgainAfterALoss) {
    connect();
    EXPECT_EQ(accounts.orx_login_player_has_account(""), 0);
    // -1 means that the answer is not known yet. Asking for Ann a second time sends no second
    // message, because the first question is still open.
    for (const char* name : {"Ann", "Ann", "Bob"}) {
        EXPECT_EQ(accounts.orx_login_player_has_account(name), -1);
    }
    EXPECT_THAT(heard(), ElementsAre(message(23, "Ann"), message(23, "Bob")));
    say(23, "Ann", 1);
    network.line->closed = true;
    run(2);
    EXPECT_EQ(accounts.orx_login_player_has_account("Ann"), 1);

    client.connection.orx_connect();
    accept();
    // Ann's answer was kept through the loss, so just the unanswered question about Bob is put
    // again.
    EXPECT_THAT(heard(), ElementsAre(message(23, "Bob")));
}

TEST_F(Logins, AKickLogsOutAndForgetsWhatCameWithTheLogin) {
    log_in();
    client.callbacks.orx_script_set_kick(text_script);
    // Fill the stores first, so that the zeros expected after the kick prove that something was
    // dropped.
    introduce(9, "Bob");
    say(12, named("S>k", 1));
    say(14, named("S>k", 1));
    say(6, named("weather", 1));
    say(8, PlayerRef{9}, u16{1}, Raw{0xc0, 60, 0x08});
    say(40, 1, "text", "feat");
    say(54, 1, "text", "count");
    say(46, 1, "Cy");
    say(42, 1617, "Top");
    say(7, u8{1}, 5.0F);
    say(94, u8{1}, 5, u8{1}, u8{2}, "duel");
    calls();

    say(255, u8{4}, "Behave");
    EXPECT_THAT(heard(), ElementsAre(message(255)));
    EXPECT_THAT(calls(), ElementsAre("Behave"));
    EXPECT_EQ(accounts.orx_status(), 4);
    // A kick ends the login but not the connection, which is why a new login can follow below
    // without connecting again.
    EXPECT_TRUE(client.connection.orx_info_isconnected());
    EXPECT_THAT(fatal([&] { client.connection.Xandor_require_login(); }),
                HasSubstr("requires you to be logged in."));
    EXPECT_THAT(
        (std::vector<double>{
            1.0 * runtime.stage.count(object::other_player), 1.0 * client.players.orx_other_count(),
            1.0 * client.storage.orx_ini_player_size(),
            client.globals.orx_global_get_real("weather"),
            1.0 * client.instances.Xandor_instanceN(), 1.0 * client.friends.orx_friend_count(),
            1.0 * client.achievements.orx_achievement_count(), client.teams.orx_team_score_get(1),
            1.0 * client.statistics.orx_statistic_count(),
            1.0 * client.sessions.orx_session_count()}),
        testing::Each(0));
    // What belongs to the game and not to the player stays: its storage and the highscore lists.
    EXPECT_TRUE(client.storage.orx_ini_game_exists("S", "k"));
    EXPECT_TRUE(client.highscores.orx_highscore_list_exists(1617));

    // The caches stay: this is the second use of "room".
    say(2, u8{1});
    // A new connection would write "room" out in full. Here message 133 ties the name to index 2,
    // and message 3 then uses the index alone.
    EXPECT_THAT(heard(), ElementsAre(message(133, u8{2}, "room", u8{192}), message(3, u8{2})));
}

TEST_F(Logins, ALogoutLeavesAtOnceBehindWhatWaits) {
    log_in();
    client.peers.orx_admin_unban("");
    client.orx_logout();
    // The bytes are read without running a frame, so both messages must have left during the
    // logout itself. The byte in front is twice the size: 6 for three bytes, the id 34 and an
    // empty text's two-byte length, then 2 for the single byte 255.
    EXPECT_THAT(network.line->from_client, ElementsAre(6, 34, 0, 0, 2, 255));
}

}  // namespace
}  // namespace client
