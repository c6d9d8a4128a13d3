/*
 * Takes whole clients through registering, logging in, tokens, kicks and bans, and checks the
 * codes they get as well as the log and the data file. A request is answered later, so settle()
 * stands between asking and checking, unless a helper such as log_in() already returns the result.
 * restart() shows what was really stored. The clock moves by service.step(), which lets terms of
 * an hour or a month run out at once.
 */
#include "base/file.h"
#include "service/party.h"

namespace service {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Accounting : public Party {
protected:
    // The token has to be set before the login, which is then made with an empty password; without
    // a token that would be a guest's login.
    int log_in_with_token(Member& member, std::string_view name, std::string_view token) {
        member.client.accounts.orx_login_set_token(token);
        return log_in(member, name, "");
    }
};

TEST_F(Accounting, AConnectionGetsTheTimeTheVersionAndPings) {
    Member& member = connect();
    client::Client& client = member.client;
    EXPECT_TRUE(client.connection.orx_info_isresponding());
    EXPECT_NEAR(client.service.orx_time(), 1893456000, 1);
    EXPECT_EQ(client.updates.orx_update_check(), 1);
    client.updates.orx_setversion(2);
    settle();
    EXPECT_EQ(client.updates.orx_update_check(), 0);

    // The member answers in run(), and the clock moves on by `delay` before the service sees the
    // answer, so the ping must match to the millisecond. Two values rule out a fixed result.
    for (const int delay : {90, 900}) {
        service.step(2s);
        member.run();
        service.step(std::chrono::milliseconds(delay));
        service.step(2s);
        settle();
        EXPECT_EQ(client.connection.orx_info_ping(), delay);
    }
}

TEST_F(Accounting, AGameWithOtherSettingsIsTurnedAway) {
    base::Settings other_game = base::built_in_settings();
    // Copied before the id is changed, so that each of the two differs from the real settings in
    // one respect only.
    base::Settings forged = other_game;
    other_game.game_id += 1;
    forged.check_values[3] += 1;
    for (const base::Settings& settings : {other_game, forged}) {
        EXPECT_THAT(connect(settings).dialogs.take_errors(),
                    testing::ElementsAre(HasSubstr("settings do not match")));
    }
}

TEST_F(Accounting, EveryRegistrationCode) {
    Member& member = connect();
    // A guest holds this name while the cases run, which is why "visitor" is taken below.
    EXPECT_EQ(log_in(connect(), "Visitor", ""), 0);
    // The order matters. Anna's success is what makes her name and address taken in later rows, in
    // any case of letters. Bert's rows must fail until the one with the odd address, which is
    // accepted as plain text. Anna, Bert, Cleo and Dora make four accounts, so Emil is the one too
    // many and gets 9.
    const struct {
        std::string name, password, again, email;
        int code;
    } cases[] = {
        {"Anna", "secret", "secret", "a@b.c", 1},
        {"Bert", "secret", "Secret", "b@b.c", 2},
        {"Bert", "secret", "secret", "b.b@c", 3},
        {"aNNA", "secret", "secret", "b@b.c", 4},
        {"visitor", "secret", "secret", "b@b.c", 4},
        {"Server", "secret", "secret", "b@b.c", 4},
        {"Bert", "secret", "secret", "A@B.C", 5},
        {"Ben", "secret", "secret", "b@b.c", 6},
        {"Bert", "sécré", "sécré", "b@b.c", 7},
        {"Be'rt", "secret", "secret", "b@b.c", 8},
        {std::string(25, 'b'), "secret", "secret", "b@b.c", 8},
        {"Bert", "secret", "secret", "');--@b.c", 1},
        {"Cleo", "secret", "secret", "c@b.c", 1},
        {"Dora", "secret", "secret", "d@b.c", 1},
        {"Emil", "secret", "secret", "e@b.c", 9},
    };
    for (const auto& [name, password, again, email, code] : cases) {
        EXPECT_EQ(sign_up(member, name, password, again, email), code) << name << ' ' << email;
    }
    // Asked twice: the first call sends the question, and after settle() the second returns the
    // answer.
    const auto has_account = [&](std::string_view name) {
        member.client.accounts.orx_login_player_has_account(name);
        settle();
        return member.client.accounts.orx_login_player_has_account(name);
    };
    EXPECT_EQ(has_account("ANNA"), 1);
    EXPECT_EQ(has_account("Emil"), 0);
}

TEST_F(Accounting, OfTwoWhoAskForOneNameAtOnceOnlyOneGetsIt) {
    Member& first = connect();
    Member& second = connect();
    // Does not wait for the result, so this request is still open when the second member asks for
    // the same name.
    first.client.accounts.orx_register("Anna", "secret", "secret", "a@b.c", Member::note_result);
    EXPECT_EQ(sign_up(second, "Anna", "secret", "secret", "b@b.c"), 4);
    EXPECT_EQ(first.take_result(), 1);
}

TEST_F(Accounting, EveryLoginCode) {
    Member& anna = join("Anna");
    // A score entered for a guest reserves the name: a guest may not log in as "famous" further
    // down.
    anna.client.highscores.orx_highscore_add_guest(1617, "Famous", 3, client::no_script);
    Member& other = connect();
    EXPECT_EQ(log_in(other, "Anna", ""), 1);
    EXPECT_EQ(log_in(other, "SERVER", ""), 1);
    EXPECT_EQ(log_in(other, "Nobody"), 2);
    EXPECT_EQ(log_in(other, "Anna", "wrong horse"), 3);
    // The password is right, but Anna is logged in elsewhere, which gives 5. In the next line it
    // is her own connection that is logged in already, which gives 6.
    EXPECT_EQ(log_in(other, "anna"), 5);
    EXPECT_EQ(log_in(anna, "Anna"), 6);
    EXPECT_EQ(log_in(other, "A\nB", ""), 11);
    EXPECT_EQ(log_in(other, "famous", ""), 12);
    EXPECT_FALSE(other.is_logged_in());

    anna.client.orx_logout();
    EXPECT_EQ(log_in(other, "ANNA"), 0);
    EXPECT_EQ(other.client.self.orx_self_name(), "Anna");
    // The login on joining and this one; the refused attempts do not count.
    EXPECT_EQ(other.client.storage.orx_info_login_count(), 2);
}

TEST_F(Accounting, TokensOutliveARestartButNotAMonth) {
    // The token is the first text that a member receives on joining.
    const std::string token = join("Anna").texts.at(0);
    const std::string other_token = join("Bert").texts.at(0);
    restart();
    Member& member = connect();
    // A token is good for its own account only, even if it is valid for another.
    EXPECT_EQ(log_in_with_token(member, "Anna", other_token), 3);
    EXPECT_EQ(log_in_with_token(member, "Anna", token), 0);
    member.client.orx_logout();
    service.step(std::chrono::days(31));
    EXPECT_EQ(log_in_with_token(member, "Anna", token), 3);
}

TEST_F(Accounting, NoSecretReachesTheLogOrTheFile) {
    const std::string token = join("Anna").texts.at(0);
    // Stands for a player who types the password into the field for the name: a refused name must
    // not be written down either.
    EXPECT_EQ(log_in(connect(), "my_password"), 2);
    // The service is stopped before its file is read.
    service.stop();
    const std::string written = service.log + base::read_file(service.data_file());
    const base::Settings settings = base::built_in_settings();
    for (const std::string& secret :
         {token, std::string(test_password), wire::first_digest(test_password, settings),
          wire::second_digest(test_password, "Anna", settings), std::string("my_password")}) {
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    }
    // This and the lines below show that the file and the log do hold the accounts and the logins.
    // Without them, the search for secrets would also pass on empty text.
    EXPECT_NE(written.find("$argon2id$"), std::string::npos);
    for (const char* line :
         {"Anna logged in from 127.0.0.1", "refused a login", "Anna logged out"}) {
        EXPECT_THAT(service.log, HasSubstr(line));
    }
}

TEST_F(Accounting, OnlyAnAdministratorKicks) {
    Member& anna = join("Anna");
    Member& bert = join("Bert");
    anna.client.peers.orx_admin_kick(bert.id(), "Out");
    anna.client.peers.orx_admin_ban(bert.id(), "Out", 0);
    settle();
    EXPECT_TRUE(bert.is_logged_in());
    // The kick and the ban are both refused, but bring one error between them.
    EXPECT_THAT(anna.dialogs.take_errors(), testing::ElementsAre(HasSubstr("administrator")));

    // The name is matched without regard to case, and the change reaches players who are already
    // logged in.
    service.set_admin("anna");
    settle();
    EXPECT_EQ(anna.client.self.orx_self_admin_rights(), 1);
    EXPECT_EQ(bert.client.players.orx_other_admin_rights(anna.id()), 1);
    anna.client.peers.orx_admin_kick(bert.id(), "Out");
    settle();
    EXPECT_EQ(bert.texts.back(), "Out");
    EXPECT_EQ(bert.client.accounts.orx_status(), 2);
    EXPECT_FALSE(bert.client.connection.orx_info_isconnected());
    EXPECT_EQ(anna.client.players.orx_other_count(), 0);

    // A kick, unlike a ban, does not keep the player from coming straight back.
    EXPECT_EQ(log_in(bert, "Bert"), 0);
    EXPECT_EQ(bert.client.players.orx_other_admin_rights(anna.id()), 1);
    service.set_admin("Anna", false);
    settle();
    EXPECT_EQ(anna.client.self.orx_self_admin_rights(), 0);
}

TEST_F(Accounting, BansLastTheirTermOrUntilLifted) {
    Member& admin = join("Anna");
    service.set_admin("Anna");
    // The term is in minutes, and 0 means no end.
    admin.client.peers.orx_admin_ban(join("Bert").id(), "For an hour", 60);
    admin.client.peers.orx_admin_ban(join("Cleo").id(), "For good", 0);
    // Both bans have to come back from the stored data.
    restart();

    Member& member = connect();
    EXPECT_EQ(log_in(member, "bert"), 7);
    // One minute past Bert's term: his ban has run out and Cleo's has not.
    service.step(61min);
    EXPECT_EQ(log_in(member, "Cleo"), 7);
    Member& bert = rejoin("Bert");
    // Bert is no administrator, so he gets an error and Cleo stays banned.
    bert.client.peers.orx_admin_unban("Cleo");
    settle();
    EXPECT_THAT(bert.dialogs.take_errors(), testing::SizeIs(1));
    EXPECT_EQ(log_in(member, "Cleo"), 7);
    rejoin("Anna").client.peers.orx_admin_unban("CLEO");
    settle();
    EXPECT_EQ(log_in(member, "Cleo"), 0);
}

}  // namespace
}  // namespace service
