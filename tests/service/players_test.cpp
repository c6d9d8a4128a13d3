/*
 * Plays several clients against one service and checks what each of them sees of the others. The
 * tests join members, act through one client, run frames and then read the state of another
 * client. An action shows elsewhere only after run() or settle(), so the order of these calls
 * matters. References to members, and to parts of their clients, hold until drop() or restart()
 * removes the member.
 */
#include "service/party.h"

namespace service {
namespace {

using namespace std::chrono_literals;

using Players = Party;

// Looks at the first figure only, so it suits tests in which one other player is in view. Without
// a figure it gives a default Vec2, which fails a comparison with any other place.
base::Vec2 figure_position(const Member& member) {
    const platform::Instance* found = member.runtime.stage.first(figure);
    return found ? found->position : base::Vec2{};
}

TEST_F(Players, SeeEachOtherComeMoveAndGo) {
    Member& anna = join("Anna");
    // Anna sets all this before Bert connects, so he can learn it only from what is passed on to a
    // latecomer.
    anna.client.self.orx_self_set("title", "Knight");
    anna.client.globals.orx_global_set("weather", 0.29);
    anna.runtime.stage.first(hero)->position = {1234, 77};

    Member& bert = join("Bert");
    const client::Players& seen = bert.client.players;
    run(30);
    EXPECT_EQ(seen.orx_other_find_by_name("Anna"), anna.id());
    EXPECT_EQ(seen.orx_other_get_string(anna.id(), "title"), "Knight");
    // 0.29 has no exact binary form, so this holds only if the number arrives with the full
    // precision of a double.
    EXPECT_EQ(bert.client.globals.orx_global_get_real("weather"), 0.29);
    EXPECT_EQ(figure_position(bert), (base::Vec2{1234, 77}));
    EXPECT_EQ(bert.client.self.orx_master_player(), anna.id());

    // More kinds of value than a cache has indexes, twice over.
    for (int i = 0; i < 600; ++i) {
        // Three names and a hundred values, -50 to 49, make 300 different pairs, so 600 rounds go
        // through each pair twice: v0 with -50 comes at 0 and again at 300.
        const std::string name = "v" + std::to_string(i % 3);
        anna.client.self.orx_self_set(name, i % 100 - 50);
        run(2);
        // Stops at the first wrong value, as the rounds after it would add nothing.
        ASSERT_EQ(seen.orx_other_get_real(anna.id(), name), i % 100 - 50);
    }
    // One coordinate is negative and the other is above 65535, so neither fits an unsigned 16-bit
    // number.
    anna.runtime.stage.first(hero)->position = {-40, 70000};
    // Another player replaces the value, and a number becomes text.
    bert.client.globals.orx_global_set("weather", "rain");
    run(30);
    EXPECT_EQ(figure_position(bert), (base::Vec2{-40, 70000}));
    EXPECT_EQ(anna.client.globals.orx_global_get_string("weather"), "rain");

    drop(anna);
    EXPECT_EQ(bert.runtime.stage.count(figure), 0);
    // Anna was master while she was there, and the role has to pass to the one who remains.
    EXPECT_TRUE(bert.client.self.orx_self_ismaster());
}

// The hero stands still throughout, so a position sent only on movement would not reach Bert after
// the second login. A count of one also shows that the figure from the first login is gone.
TEST_F(Players, OneWhoLogsInAgainWithoutMovingIsStillInPlace) {
    Member& anna = join("Anna");
    Member& bert = join("Bert");
    anna.client.orx_logout();
    EXPECT_EQ(log_in(anna, "Anna"), 0);
    run(30);
    EXPECT_EQ(bert.runtime.stage.count(figure), 1);
    EXPECT_EQ(figure_position(bert), (base::Vec2{500, 300}));
}

TEST_F(Players, NobodyCanTakeAnothersName) {
    Member& anna = join("Anna");
    Member& bert = join("Bert");
    anna.client.self.orx_self_set("name", "Bert");
    // Cleo joins after the attempt and Bert was there before it, so both ways of learning a name
    // are covered.
    Member& latecomer = join("Cleo");
    anna.client.chat.orx_chat("Hello", 0);
    settle();
    EXPECT_EQ(bert.last_chat_line(), "Anna: Hello");
    EXPECT_EQ(latecomer.last_chat_line(), "Anna: Hello");
}

TEST_F(Players, ChatTeamsAndPeerMessages) {
    Member& anna = join("Anna");
    Member& bert = join("Bert");
    Member& cleo = join("Cleo");
    anna.client.chat.orx_chat("Hello", 255);
    anna.client.teams.orx_team_join(1);
    bert.client.teams.orx_team_join(1);
    anna.client.teams.orx_team_score_set(1, 2.5);
    settle();
    EXPECT_EQ(bert.client.chat.orx_chat_get_color(0), base::red);
    EXPECT_EQ(anna.client.teams.orx_team_score_get(1), 2.5);
    // Dora joins after the score was set, so it must be sent to her as well.
    EXPECT_EQ(join("Dora").client.teams.orx_team_score_get(1), 2.5);

    anna.client.chat.orx_chat_team_only_set(true);
    anna.client.chat.orx_chat("Left flank", 0);
    anna.client.peers.orx_p2p_send(7, cleo.id(), {1.5, "truce"});
    anna.client.service.orx_optimize_set_sending_policy(1, 2);
    const int request = anna.client.service.orx_optimize_request_data_update(0, 0, "");
    settle();
    EXPECT_EQ(bert.last_chat_line(), "Anna: Left flank");
    EXPECT_EQ(cleo.last_chat_line(), "Anna: Hello");
    // Her list holds her own two lines once each; an echo from the service would raise the count.
    EXPECT_EQ(anna.client.chat.orx_chat_num(), 2) << "nothing comes back";
    EXPECT_EQ(cleo.texts.back(), "7 from Anna, 1.50, truce");
    EXPECT_THAT(bert.texts, testing::SizeIs(1)) << "only his token";
    // The script receives the number that the request returned, which ties the answer to it.
    EXPECT_EQ(anna.take_result(), request);
}

TEST_F(Players, AreFriendsOnceBothHaveAsked) {
    // Gives 0 for an unknown name or one's own, 1 when the request waits for the other side, and 2
    // when the other had already asked and both are now friends.
    const auto ask = [&](Member& member, std::string_view name) {
        member.client.friends.orx_friend_send_request(name, Member::note_result);
        settle();
        return member.take_result();
    };
    join("Bert");
    Member& first = join("Anna");
    EXPECT_EQ(ask(first, "Nobody"), 0);
    EXPECT_EQ(ask(first, "Anna"), 0);
    // Upper and lower case do not matter in the name. The restart that follows shows that an open
    // request is kept.
    EXPECT_EQ(ask(first, "bert"), 1);
    restart();

    // This points into a member of the list, and stays valid while Bert is dropped and joins
    // again.
    const client::Friends& annas = rejoin("Anna").client.friends;
    Member& bert = rejoin("Bert");
    EXPECT_EQ(annas.orx_friend_count() + bert.client.friends.orx_friend_count(), 0);
    EXPECT_EQ(ask(bert, "Anna"), 2);
    const client::UserId user = annas.orx_friend_get(0);
    EXPECT_EQ(annas.orx_friend_name(user), "Bert");
    EXPECT_TRUE(annas.orx_friend_isonline(user));
    drop(bert);
    EXPECT_FALSE(annas.orx_friend_isonline(user));
    const client::Friends& berts = rejoin("Bert").client.friends;
    EXPECT_TRUE(berts.orx_friend_isonline(berts.orx_friend_get(0)));
    EXPECT_TRUE(annas.orx_friend_isonline(user));
}

TEST_F(Players, SessionsPartWhoSeesWhom) {
    Member& anna = join("Anna");
    Member& bert = join("Bert");
    anna.client.sessions.orx_session_create_ext(0, "cellar");
    settle();
    anna.share(client::is_full | client::sync_alt_flag);
    anna.client.chat.orx_chat("Anyone?", 0);
    settle();
    client::Sessions& sessions = bert.client.sessions;
    const int id = anna.client.sessions.orx_session_current_id();
    EXPECT_EQ(sessions.orx_session_tag(id), "cellar");
    EXPECT_EQ(sessions.orx_session_player_count(id), 1);
    // Counts cannot be negative, so a sum of 0 means that neither sees the other.
    EXPECT_EQ(anna.runtime.stage.count(figure) + bert.runtime.stage.count(figure), 0);
    EXPECT_EQ(bert.things(), 0);
    EXPECT_EQ(bert.last_chat_line(), "");
    EXPECT_TRUE(bert.client.self.orx_self_ismaster());

    sessions.orx_session_join(id);
    // No session has this number, and the failed attempt must leave Bert in the one he has just
    // joined.
    sessions.orx_session_join(id + 1);
    settle();
    EXPECT_EQ(sessions.orx_session_current_id(), id);
    EXPECT_EQ(bert.runtime.stage.count(figure), 1);
    EXPECT_EQ(bert.things(), 1);

    drop(anna);
    // With Anna dropped, Bert is the last to leave, and the empty session must vanish along with
    // what was shared in it.
    sessions.orx_session_join(0);
    settle();
    EXPECT_EQ(sessions.orx_session_count(), 0);
    EXPECT_EQ(bert.things(), 0);
}

TEST_F(Players, AVersusRoundEndsOnRequestOnTimeOrWhenOneIsLeft) {
    Member& anna = join("Anna");
    Member& bert = join("Bert");
    const std::function<void()> endings[] = {
        [&] { bert.client.versus.orx_vs_end(); },
        [&] { service.step(5min); },
        [&] { bert.client.sessions.orx_session_join(0); },
    };
    // The same two members play all three rounds, so each ending must leave them fit for the next:
    // back in session 0, in sight of each other and without the shared thing.
    for (const auto& end : endings) {
        anna.client.sessions.orx_session_create(1);
        settle();
        EXPECT_FALSE(anna.client.versus.orx_vs_ready());
        bert.client.sessions.orx_session_join(anna.client.sessions.orx_session_current_id());
        anna.share(client::is_full);
        settle();
        EXPECT_TRUE(anna.client.versus.orx_vs_ready() && bert.client.versus.orx_vs_ready());
        EXPECT_EQ(bert.client.versus.orx_vs_time(), 300);

        end();
        settle();
        for (const Member* member : {&anna, &bert}) {
            EXPECT_FALSE(member->client.versus.orx_vs_ready());
            EXPECT_EQ(member->client.sessions.orx_session_current_id(), 0);
            EXPECT_EQ(member->client.players.orx_other_count(), 1);
            EXPECT_EQ(member->runtime.stage.count(figure), 1);
            EXPECT_EQ(member->things(), 0);
        }
    }
}

}  // namespace
}  // namespace service
