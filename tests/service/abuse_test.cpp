/*
 * Sends a service broken, useless, excessive or half-finished messages and checks that the sender
 * alone pays for it. connect() and join() add bots, and exchange() pushes out what a bot has
 * queued, steps the service and notes what came back. Those notes are overwritten by each
 * exchange, and join() makes one too, so a check must directly follow the exchange it is about.
 * Bots that are not exchanged read nothing, which some of the tests rely on.
 */
#include <list>

#include <gmock/gmock.h>

#include "local_service/bot.h"
#include "local_service/local_service.h"

namespace service {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using namespace wire;
using support::Bot;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Abuse : public testing::Test {
protected:
    support::LocalService service{R"({"allow_guests": true})"};
    /// What the last `exchange` brought.
    std::vector<MessageId> heard;
    std::size_t bytes_heard = 0;
    LoginError login_error{};

    /// False once the connection has ended.
    bool exchange(Bot& bot) {
        // A large outbox may take several flushes, so the service gets a turn after each to take
        // in what was sent. The loop also ends if the connection does, as the rest could then
        // never leave.
        do {
            bot.flush();
            service.step(0ms);
        } while (!bot.outbox.pending().empty() && bot.receive({}));
        heard.clear();
        bytes_heard = 0;
        return bot.receive([&](MessageId id, Reader& message) {
            heard.push_back(id);
            bytes_heard += message.rest().size();
            // An error code follows only if the first byte is 0, so the second read must not
            // happen otherwise; the code is then 0.
            if (id == MSG_LOGIN) login_error = LoginError(message.u8() == 0 ? message.u8() : 0);
        });
    }

    Bot& connect() { return bots_.emplace_back(service.port()); }

    // The name counts all bots so far, those from connect() included: the first is "guest1", the
    // third "guest3". Tests look for these names in the log.
    Bot& join() {
        Bot& bot = connect();
        support::write_guest_login(bot.outbox, "guest" + std::to_string(bots_.size()));
        exchange(bot);
        return bot;
    }

private:
    // A list, because the references handed out must survive later additions; a vector could move
    // its elements.
    std::list<Bot> bots_;
};

TEST_F(Abuse, ABadMessageEndsThatConnectionAlone) {
    Bot& bystander = join();
    // One character over the longest name allowed.
    const std::string long_name(max_variable_name_size + 1, 'n');
    const Record long_global{CACHE_GLOBAL_VAR, long_name, 1};
    const std::function<void(Bot&)> offences[] = {
        [](Bot& bot) { bot.send(MSG_CHAT, std::uint32_t{0}, std::uint16_t{9}, 'x'); },
        [](Bot& bot) { bot.send(MSG_LOGIN, std::uint8_t{3}, "name", "token"); },
        [](Bot& bot) { bot.send(MessageId{233}, std::int32_t{1}); },
        [](Bot& bot) { bot.send(MSG_BDB_WRITE, 1, 0, 100, 'x'); },
        [](Bot& bot) { bot.send(MSG_BDB_WRITE, 1, -5, 1, 'x'); },
        [](Bot& bot) { bot.send(MSG_INSTANCE_ONCE, bytes_of("\xc3\x01\x08\x0f")); },
        [](Bot& bot) { bot.socket().send(bytes_of("\xff\xff\xff\xfe"sv)); },
        [&](Bot& bot) { bot.send(MSG_GLOBAL_VAR, long_global); },
        [&](Bot& bot) { bot.send(MSG_NAME_CACHE, first_cache_index, long_name, SendType::f64); },
        [](Bot& bot) {
            // `<=` makes it one request more than a second allows.
            for (int i = 0; i <= max_costly_requests_per_second; ++i) {
                bot.outbox.send(MSG_PLAYER_VAR, Record{CACHE_PLAYER_VAR, "room", i});
            }
        },
    };
    for (const auto& offend : offences) {
        // Names the offence by its place in the array, counted from 0.
        SCOPED_TRACE(&offend - offences);
        Bot& offender = join();
        offend(offender);
        EXPECT_FALSE(exchange(offender));
        EXPECT_THAT(heard, Contains(MSG_FATAL));
        EXPECT_TRUE(exchange(bystander));
        // The bystander has read nothing since the last round, so it now gets both the offender's
        // coming and its going. Missing one would mean that the others were not told; the next
        // check makes sure that nothing of the offence itself was passed on.
        EXPECT_THAT(heard, Contains(MSG_PLAYER_PRESENCE).Times(2));
        EXPECT_THAT(heard,
                    Not(Contains(testing::AnyOf(MSG_CHAT, MSG_GLOBAL_VAR, MSG_INSTANCE_ONCE))));
    }
}

TEST_F(Abuse, WhatIsMerelyOfNoUseIsSteppedOver) {
    Bot& bystander = join();
    Bot& bot = join();
    for (const MessageId id : {MessageId{13}, MSG_FATAL, MSG_RESOURCE_NAME, MSG_STATISTIC}) {
        bot.send(id);
    }
    bot.send(MSG_TEAM_SCORE, std::uint8_t{team_count}, 1.0F);
    // A number from the bystander's range.
    bot.send(MSG_INSTANCE_FULL, std::uint16_t{1001}, bytes_of("\xc0\x01\x08"));
    EXPECT_TRUE(exchange(bot));
    // The bystander must read after the bot's messages were handled, and what it heard is what
    // counts.
    exchange(bystander);
    EXPECT_THAT(heard, Not(Contains(MSG_INSTANCE_FULL)));
}

// A client whose line breaks may have sent its last message in part: the bytes that came of it are
// dropped with the connection, so the client may take back what it did not send whole.
TEST_F(Abuse, WhatALostConnectionCutShortIsDropped) {
    Bot& bystander = join();
    Bot& keeper = join();
    keeper.send(MSG_INI_GAME_WRITE, Record{CACHE_INI_GAME, "S>k", 1});
    exchange(keeper);
    Bot& cut = join();
    // Takes in the news of the arrival, so that the presence message awaited below can only be
    // about the loss.
    exchange(bystander);
    cut.outbox.send(MSG_INI_GAME_DELETE, "S>k");
    // Everything but the last byte.
    cut.socket().send(cut.outbox.pending().first(cut.outbox.pending().size() - 1));
    cut.hang_up();
    exchange(bystander);
    // Shows that the service has already dealt with the lost connection; without it, the absence
    // of the deletion could just mean that it was too early to look.
    EXPECT_THAT(heard, Contains(MSG_PLAYER_PRESENCE));
    EXPECT_THAT(heard, Not(Contains(MSG_INI_GAME_DELETE)));
    // The same request sent whole does get through, so it was the missing byte that stopped it.
    keeper.send(MSG_INI_GAME_DELETE, "S>k");
    exchange(bystander);
    EXPECT_THAT(heard, Contains(MSG_INI_GAME_DELETE));
}

TEST_F(Abuse, TheWorldHolds64AndTheLoginResultComesLast) {
    Bot& first = join();
    // Starts at 1, since the first player is already in. The last to join hears of the 63 others
    // before its login result.
    for (std::size_t i = 1; i < max_players; ++i) join();
    EXPECT_EQ(login_error, LoginError::none);
    EXPECT_THAT(heard, Contains(MSG_PLAYER_POS_FULL).Times(63));
    EXPECT_EQ(heard.back(), MSG_LOGIN);
    join();
    EXPECT_EQ(login_error, LoginError::service_full);
    // One leaving frees a place, so a login succeeds again.
    first.hang_up();
    join();
    EXPECT_EQ(login_error, LoginError::none);
}

TEST_F(Abuse, AnUnchangedHighscoreIsNotAnnounced) {
    Bot& bot = join();
    // The first entry changes the list and is announced once; the second is the same and brings no
    // announcement.
    for (const int announcements : {1, 0}) {
        bot.send(MSG_HIGHSCORE_ENTRY, 1617, 5.0, true);
        exchange(bot);
        EXPECT_THAT(heard, Contains(MSG_HIGHSCORE_CLEAR).Times(announcements));
    }
}

TEST_F(Abuse, OneWhoStopsReadingStaysUntilTheBoundAndStallsNobody) {
    // This is guest1, which is never exchanged again, so whatever the service sends it piles up.
    join();
    Bot& talker = join();
    Bot& listener = join();
    // Silence by itself, even for an hour, is no reason to close a logged-in connection.
    service.step(1h);
    EXPECT_THAT(service.log, Not(HasSubstr("closed")));

    const std::string line(10'000, 'x');
    std::size_t sent = 0;
    while (service.log.find("guest1 logged out") == std::string::npos) {
        // Adds up what was sent and also bounds the loop: if guest1 is never closed, the test
        // fails at ten times the backlog instead of running on.
        ASSERT_LT(sent += line.size(), 10 * max_backlog);
        talker.send(MSG_CHAT, std::uint32_t{0}, line);
        // The listener gets the same lines but reads them each round, so it must stay connected
        // throughout.
        ASSERT_TRUE(exchange(listener));
    }
    EXPECT_GT(sent, max_backlog);
    EXPECT_THAT(service.log, HasSubstr("closed the connection of guest1: it has stopped reading"));
    EXPECT_THAT(service.log, Not(HasSubstr("guest3 logged out")));
}

TEST_F(Abuse, VariablesAndBlocksAreBounded) {
    Bot& hoarder = join();
    const std::string text(1000, 'x');
    for (int i = 0; i < 300; ++i) {
        const std::string name = std::to_string(i);
        hoarder.outbox.send(MSG_PLAYER_VAR, Record{CACHE_PLAYER_VAR, name, text});
        hoarder.outbox.send(MSG_GLOBAL_VAR, Record{CACHE_GLOBAL_VAR, name, text});
        hoarder.outbox.send(MSG_BDB_WRITE, i, 0, 1, 'x');
        EXPECT_TRUE(exchange(hoarder));
        // The comparison becomes a count: one error in the round where `i` equals max_blocks, none
        // in any other. Variables over their budget bring no error at all.
        EXPECT_THAT(heard, Contains(MSG_SERVER_ERROR).Times(i == max_blocks));
    }
    Bot& newcomer = join();
    // A newcomer is sent the variables that were kept. 300 texts of 1000 characters were offered
    // of each sort, yet only about the two budgets may come, give or take 2 KiB for the rest of
    // the login.
    EXPECT_NEAR(bytes_heard, player_variable_budget + global_variable_budget, 2 * kib);
    // A single byte, but written at the offset where the largest block ends, so it would make the
    // block one too long.
    newcomer.send(MSG_BDB_WRITE, 0, std::int32_t{max_block_size}, 1, 'x');
    exchange(newcomer);
    EXPECT_THAT(heard, Contains(MSG_SERVER_ERROR));
}

TEST_F(Abuse, ConnectionsAreBoundedAndOnesThatNeverAskAreClosed) {
    for (std::size_t i = 0; i < max_connections_per_address; ++i) connect();
    // One more than the bound is turned away.
    EXPECT_FALSE(exchange(connect()));
    // After 37 seconds in all, the connections that asked for nothing have made room for a new
    // one.
    service.step(31s);
    service.step(6s);
    EXPECT_TRUE(exchange(connect()));
    EXPECT_THAT(heard, Contains(MSG_CONNECT));
}

}  // namespace
}  // namespace service
