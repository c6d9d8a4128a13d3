// The service's smaller features, each a mirror and a few requests.

#include "client/fixture.h"

namespace client {
namespace {

using Features = Online;
using Unset = Offline;

TEST_F(Features, Highscores) {
    auto& scores = client.highscores;
    scores.orx_highscore_add(1617, 1);
    EXPECT_THAT(errors(), ElementsAre("Highscore list does not exist."));
    // While there is no list, a score is an empty string and a position 0; within a list, a name
    // that is not found gives -1.
    EXPECT_EQ(scores.orx_highscore_score(1617, 0), ValueView(""));
    EXPECT_EQ(scores.orx_highscore_find_pos(1617, "Ann"), 0);

    say(42, 1617, "Top");
    say(43, 1617, "Gone", 99.0);
    // Empties the list, so Gone does not count, and Bob and ANN take the places 0 and 1. List 5
    // was not set up, and an entry for it does not create it; the second title for 1617 is
    // ignored.
    say(44, 1617);
    say(43, 1617, "Bob", 12.0);
    say(43, 1617, "ANN", 8.0);
    say(43, 5, "Nowhere", 1.0);
    say(42, 1617, "Renamed");
    // Taking what was sent also lets the messages above arrive, so the checks that follow need no
    // frame of their own. The empty result shows that the refused score was not sent.
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(scores.orx_highscore_list_count(), 1);
    EXPECT_EQ(scores.orx_highscore_list_title(scores.orx_highscore_list_id(0)), "Top");
    EXPECT_EQ(scores.orx_highscore_count(1617), 2);
    EXPECT_EQ(scores.orx_highscore_name(1617, 0), "Bob");
    EXPECT_EQ(scores.orx_highscore_name(1617, 2), "");
    EXPECT_EQ(scores.orx_highscore_find_pos(1617, "ANN"), 1);
    EXPECT_EQ(scores.orx_highscore_find_pos(1617, "Ann"), -1);
    EXPECT_EQ(scores.orx_highscore_self_score(1617), 8);

    scores.orx_highscore_add(1617, 3);
    scores.orx_highscore_replace(1617, 4);
    scores.orx_highscore_add_guest(1617, "Cy", 5, result_script);
    say(45, u8{2});
    EXPECT_THAT(heard(), ElementsAre(message(43, 1617, 3.0, u8{0}), message(43, 1617, 4.0, u8{1}),
                                     message(45, 1617, "Cy", 5.0, u8{0})));
    EXPECT_THAT(calls(), ElementsAre("2"));
}

TEST_F(Features, AchievementsAndStatistics) {
    auto& feats = client.achievements;
    auto& stats = client.statistics;
    // Both features are defined by messages of one shape. Number 1 comes twice and keeps its first
    // description, so each feature has 2 entries and the sum below is 4.
    for (const int definition : {40, 54}) {
        say(definition, 1, "First", "one");
        say(definition, 1, "Again", "one");
        say(definition, 2, "Second", "two");
    }
    say(41, 2);
    say(41, 3);
    say(55, 2, 1.5);
    say(55, 3, 9.0);
    run();
    EXPECT_EQ(feats.orx_achievement_count() + stats.orx_statistic_count(), 4);
    EXPECT_EQ(feats.orx_achievement_find(1), "two");
    EXPECT_EQ(stats.orx_statistic_find(1), "two");
    EXPECT_EQ(feats.orx_achievement_description("one"), "First");
    EXPECT_EQ(stats.orx_statistic_description("one"), "First");
    EXPECT_TRUE(feats.orx_achievement_isreached("two") && !feats.orx_achievement_isreached("one"));
    EXPECT_EQ(stats.orx_statistic_get("two"), 1.5);
    EXPECT_THAT(log.lines, Contains("Unknown statistic received"));

    // The unknown name is tried too and sends nothing. The known one goes out as its number 1, and
    // the mirror changes before a frame has passed.
    for (const char* name : {"one", "unknown"}) {
        feats.orx_achievement_reach(name);
        stats.orx_statistic_set(name, 6);
    }
    EXPECT_TRUE(feats.orx_achievement_isreached("one"));
    EXPECT_EQ(stats.orx_statistic_get("one"), 6);
    EXPECT_THAT(heard(), ElementsAre(message(41, 1), message(55, 1, 6.0)));
}

TEST_F(Features, Friends) {
    auto& friends = client.friends;
    friends.orx_friend_send_request("Cy", result_script);
    say(58, u8{1});
    say(46, 30, "Cy");
    // A second entry for number 30 adds no friend, and 31 is not on the list, so his coming online
    // gives no toast.
    say(46, 30, "Renamed");
    say(47, 30, "Cy");
    say(47, 31, "Stranger");
    EXPECT_THAT(heard(), ElementsAre(message(58, "Cy")));
    EXPECT_THAT(calls(), ElementsAre("1", "toast Cy is online"));
    EXPECT_EQ(friends.orx_friend_count(), 1);
    EXPECT_TRUE(friends.orx_friend_isonline(friends.orx_friend_get(0)));

    say(48, 30, "Cy");
    // calls() has to come first: it runs the frame in which message 48 takes effect.
    EXPECT_THAT(calls(), ElementsAre("toast Cy is offline"));
    EXPECT_FALSE(friends.orx_friend_isonline(30));
}

TEST_F(Features, Teams) {
    auto& teams = client.teams;
    teams.orx_team_auto_join();
    EXPECT_THAT(heard(), ElementsAre(message(3, named("team", 1))));

    introduce(9, "Bob");
    introduce(10, "Cy");
    say(3, PlayerRef{10}, named("team", 1));
    say(7, u8{2}, 50.0F);
    say(7, u8{12}, 1.0F);
    run();
    EXPECT_TRUE(teams.orx_team_player_is_friend(10));
    EXPECT_EQ(teams.orx_team_player_get(0, 0), 9);
    EXPECT_EQ(teams.orx_team_player_get(1, 5), 1);
    teams.orx_team_auto_join();
    EXPECT_EQ(teams.orx_team_get_current(), 2);
    teams.orx_team_set_max(12);
    // With 12 teams allowed, Cy stands in 1 and the client itself in 2, so 3 is the first team
    // without a player. Beyond the limit, 70 is cut down to 12.
    teams.orx_team_auto_join();
    EXPECT_EQ(teams.orx_team_get_current(), 3);
    teams.orx_team_join(70);
    EXPECT_EQ(teams.orx_team_get_current(), 12);

    heard();
    teams.orx_team_score_add(2, 1);
    // Both additions start from the 50 that the server gave, 50 + 1 and then 50 + 2, because
    // sending a score does not change the mirrored one. Team 258 would become 2 if cut to one byte
    // (258 - 256) and send a score for the wrong team; it sends nothing.
    teams.orx_team_score_add(2, 2);
    teams.orx_team_score_add(258, 2);
    teams.orx_team_score_set(12, 3);
    EXPECT_THAT(heard(), ElementsAre(message(7, u8{2}, 51.0F), message(7, u8{2}, 52.0F),
                                     message(7, u8{12}, 3.0F)));
}

TEST_F(Unset, EachTeamCallComplainsOfTheMissingSettings) {
    Teams& teams = client.teams;
    const std::pair<std::function<void()>, int> calls[] = {
        {[&] { teams.orx_team_auto_join(); }, 2},  // and once more as it joins
        {[&] { teams.orx_team_join(1); }, 1},
        {[&] { teams.orx_team_get_current(); }, 1},
        {[&] { teams.orx_team_player_is_friend(9); }, 1},
        {[&] { teams.orx_team_score_add(1, 1); }, 1},
        {[&] { teams.orx_team_set_max(3); }, 1},
    };
    for (std::size_t n = 0; n < std::size(calls); ++n) {
        calls[n].first();
        EXPECT_EQ(errors(), std::vector<std::string>(
                                calls[n].second,
                                "orx_settings wasn't called before calling an other script!"))
            << "call " << n;
    }
}

TEST_F(Features, Sessions) {
    auto& sessions = client.sessions;
    client.callbacks.orx_script_set_session_change(result_script);
    sessions.orx_session_create(2);
    sessions.orx_session_join(300);
    say(94, u8{1}, 99, u8{0}, u8{0}, "old");
    // A new list replaces the old one, so 99 is gone. Each record holds number, type, player count
    // and tag; place 0 is session 1 and place 1 is session 300.
    say(94, u8{2}, 1, u8{2}, u8{3}, "duel", 300, u8{4}, u8{5}, "brawl");
    say(92, u16{300});
    EXPECT_THAT(heard(), ElementsAre(message(92, u8{2}, ""), message(93, u16{300})));
    EXPECT_THAT(calls(), ElementsAre("300"));
    EXPECT_EQ(sessions.orx_session_current_id(), sessions.orx_session_id(1));
    EXPECT_FALSE(sessions.orx_session_exists(99));
    EXPECT_EQ(sessions.orx_session_tag(1), "duel") << "an id goes before a place";
    // No session has the number 0, so it is read as a place and gives the 3 players of duel. For 2
    // there is neither a number nor a place, hence the -1 below.
    EXPECT_EQ(sessions.orx_session_player_count(0), 3);
    EXPECT_EQ(sessions.orx_session_type(300), 4);
    EXPECT_EQ(sessions.orx_session_type(2), -1);
}

TEST_F(Features, Versus) {
    client.reports.orx_message_reporting(0);
    client.callbacks.orx_script_set_vs_begin(plain_script);
    introduce(9, "Bob");
    say(8, PlayerRef{9}, u16{1}, Raw{0xc0, 60, 0x08});
    say(19);
    say(90, 120);
    // Asks the server for the end but does not bring it about: the match is still ready below,
    // until message 91 comes in.
    client.versus.orx_vs_end();
    EXPECT_THAT(heard(), ElementsAre(message(91)));
    EXPECT_THAT(calls(), ElementsAre("plain"));
    EXPECT_TRUE(client.versus.orx_vs_ready());
    EXPECT_EQ(client.versus.orx_vs_time(), 120);

    client.callbacks.orx_script_set_vs_end(plain_script);
    say(91);
    EXPECT_THAT(calls(), ElementsAre("plain"));
    EXPECT_FALSE(client.versus.orx_vs_ready());
    EXPECT_EQ(client.players.orx_other_count(), 0);
    EXPECT_EQ(client.instances.Xandor_instanceN(), 0);

    // The end emptied the list of players but left the figure; introducing Bob again must take it
    // up instead of making a second.
    introduce(9, "Bob");
    run();
    EXPECT_EQ(runtime.stage.count(object::other_player), 1) << "his figure stood all along";
}

TEST_F(Features, PeerMessagesAndAdministration) {
    const Raw values{197, 24, 1, 122, 'h', 'i'};
    // The player's id is 2^32 + 9, too big for 32 bits. Message 140 ties it, as the halves 9 and
    // 1, to the short number 2, once for both the peer message and the kick; player 10 gets 3.
    client.peers.orx_p2p_send(4, 0x1'0000'0009, {5, 0.1, "hi"});
    client.peers.orx_admin_kick(0x1'0000'0009, "why");
    client.peers.orx_admin_ban(10, "why", 60);
    say(22, PlayerRef{9}, u8{4}, u8{0});
    EXPECT_THAT(heard(), ElementsAre(message(140, u8{2}, 9, 1), message(22, Raw{2, 4, 3}, values),
                                     message(32, u8{2}, "why"), message(140, u8{3}, 10, 0),
                                     message(33, u8{3}, "why", 60)));
    EXPECT_THAT(errors(), ElementsAre(StartsWith("Received a P2P message, but no script")));

    client.scripts.define<script::PeerMessage>(9, "p2p", [this](int id, PlayerId from, auto all) {
        for (const base::Value& value : all) note(id, " ", from, " ", value);
    });
    client.callbacks.orx_script_set_p2p(9);
    // The bytes are the ones expected from the send above, so both directions are held to one
    // encoding.
    say(22, PlayerRef{9}, u8{4}, u8{3}, values);
    EXPECT_THAT(calls(), ElementsAre("4 9 5", "4 9 0.10", "4 9 hi"));
}

TEST_F(Features, Updates) {
    auto& updates = client.updates;
    EXPECT_EQ(updates.orx_update_check(), -1);
    for (const auto& [id, answer] : {std::pair{66, 0}, {65, 1}}) {
        say(id);
        run();
        EXPECT_EQ(updates.orx_update_check(), answer);
    }
    EXPECT_EQ(fatal([&] { updates.orx_update_start(); }),
              "orx_update_start is not supported in the Networking API version of Orxnet :(");
    EXPECT_THAT(fatal([&] { updates.orx_request_resource(0, 1, "a", ".png"); }),
                StartsWith("File downloading is not supported"));
    EXPECT_FALSE(updates.orx_update_has_updated());
    updates.orx_update_apply();
    run();
    EXPECT_EQ(runtime.state(), platform::RunState::ended);
}

TEST_F(Features, TimeLocationAndSendingOptions) {
    auto& service = client.service;
    client.callbacks.orx_script_set_data_update_result(result_script);
    service.orx_optimize_set_sending_policy(-3, 4);
    const int request = service.orx_optimize_request_data_update(1, 2, "all");
    say(56, 1000);
    say(132, 528, "NL", "Netherlands", "nl,fy");
    say(144, request);
    EXPECT_THAT(heard(), ElementsAre(message(143, -3, u8{4}), message(144, request, 1, 2, "all")));
    // The clock counts microseconds, so this is 2.5 seconds on top of the server's 1000. The
    // heard() before it has to let message 56 arrive first, or the wait would not count.
    clock.now += 2'500'000;
    EXPECT_NEAR(service.orx_time(), 1002.5, 1e-6);
    EXPECT_THAT(calls(), ElementsAre(join(request)));
    EXPECT_EQ(join(service.orx_location_isonum(), service.orx_location_countrycode(),
                   service.orx_location_countryname(), service.orx_location_languages()),
              "528NLNetherlandsnl,fy");
}

}  // namespace
}  // namespace client
