/*
 * Checks what the service keeps of a player and of the game: saves, shared storage, highscores,
 * achievements, statistics and data blocks. The tests write through one login and read through a
 * later one, often with a restart between, so that the value must come from the service and not
 * from the client's memory. run() gives time for saving, and settle() lets messages arrive. Some
 * cases are about what must not be kept, such as the writes of a guest or of one who has logged
 * out.
 */
#include <cmath>

#include "service/party.h"

namespace service {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

using Keeping = Party;

constexpr client::ListId top_players = 1617;

// An empty text also stands for a key that does not exist.
std::string saved(const Member& member, std::string_view key) {
    return member.client.storage.orx_ini_player_read("S", key).to_text();
}

// Writes the list as one line, such as "Anna=9 Visitor=5 ", with a space after every entry, so
// that order and content can be compared at once.
std::string ranking(const Member& member) {
    const client::Highscores& highscores = member.client.highscores;
    std::string text;
    for (int n = 0; n < highscores.orx_highscore_count(top_players); ++n) {
        text.append(highscores.orx_highscore_name(top_players, n));
        text += '=' + highscores.orx_highscore_score(top_players, n).to_text() + ' ';
    }
    return text;
}

TEST_F(Keeping, ASaveIsItsOwnersAloneAndOutlivesARestart) {
    client::Storage& storage = join("Anna").client.storage;
    // Each value could be lost in its own way: a third must keep its full precision, "5" must stay
    // a text, the empty text must still exist, and NaN must not turn into something else.
    storage.orx_ini_player_write("S", "real", 1.0 / 3);
    storage.orx_ini_player_write("S", "text", "5");
    storage.orx_ini_player_write("S", "empty", "");
    storage.orx_ini_player_write("S", "nan", NAN);
    storage.orx_ini_player_write("S", "gone", 1);
    // Lets the value be saved first, so that the deletion has to remove something that is already
    // stored.
    run(20);
    storage.orx_ini_player_delete("S", "gone");
    restart();

    EXPECT_EQ(join("Bert").client.storage.orx_ini_player_size(), 0);
    const client::Storage& loaded = rejoin("Anna").client.storage;
    EXPECT_EQ(loaded.orx_ini_player_read("S", "real").real(), 1.0 / 3);
    EXPECT_EQ(loaded.orx_ini_player_read("S", "text").text(), "5");
    EXPECT_TRUE(loaded.orx_ini_player_exists("S", "empty"));
    EXPECT_TRUE(std::isnan(loaded.orx_ini_player_read("S", "nan").real()));
    EXPECT_FALSE(loaded.orx_ini_player_exists("S", "gone"));
}

TEST_F(Keeping, NothingIsTakenBeforeALoginAfterALogoutOrFromAGuest) {
    Member& anna = join("Anna");
    anna.client.storage.orx_ini_player_write("S", "level", 7);
    anna.client.orx_logout();
    // The second of these defines a cache index, which the write after the login relies on.
    for (const int level : {100, 101}) {
        // Sent while logged out, so neither value may replace the 7.
        anna.client.storage.orx_ini_player_write("S", "level", level);
    }
    anna.client.storage.orx_ini_game_write("G", "k", 1);
    EXPECT_EQ(log_in(anna, "Anna"), 0);
    EXPECT_EQ(saved(anna, "level"), "7");
    // Proves that writes count again after the login: 102 must be there at the next one.
    anna.client.storage.orx_ini_player_write("S", "level", 102);
    anna.client.orx_logout();
    EXPECT_EQ(saved(rejoin("Anna"), "level"), "102");

    Member& guest = connect();
    EXPECT_FALSE(guest.client.storage.orx_ini_game_exists("G", "k"));
    EXPECT_EQ(log_in(guest, "Visitor", ""), 0);
    EXPECT_TRUE(guest.client.self.orx_self_isguest());
    guest.client.storage.orx_ini_player_write("S", "level", 3);
    guest.client.orx_logout();
    // The same guest name again finds nothing, as a guest's save is not kept.
    EXPECT_EQ(log_in(guest, "Visitor", ""), 0);
    EXPECT_EQ(saved(guest, "level"), "");
}

TEST_F(Keeping, TheGamesStorageReachesEveryConnection) {
    // Connected but never logged in, and still told of every change.
    const client::Storage& waiting = connect().client.storage;
    client::Storage& storage = join("Anna").client.storage;
    storage.orx_ini_game_write("Updates", "version", 3);
    storage.orx_ini_game_write("Updates", "note", "soon");
    settle();
    EXPECT_EQ(waiting.orx_ini_game_read("Updates", "note").text(), "soon");
    storage.orx_ini_game_delete("Updates", "note");
    settle();
    EXPECT_FALSE(waiting.orx_ini_game_exists("Updates", "note"));
    restart();
    const client::Storage& later = connect().client.storage;
    EXPECT_EQ(later.orx_ini_game_read("Updates", "version").real(), 3);
    EXPECT_FALSE(later.orx_ini_game_exists("Updates", "note"));
}

TEST_F(Keeping, AFullSaveRefusesOnlyWhatWouldGrowIt) {
    Member& anna = join("Anna");
    client::Storage& storage = anna.client.storage;
    EXPECT_EQ(storage.orx_ini_player_size_limit(), 200);
    storage.orx_ini_player_write("S", "n", 1);
    // Leaves too little of the 200 for another key, so "one" and "two" are both refused, with a
    // single error. Changing "n" from 1 to 2 needs no more room and is accepted.
    storage.orx_ini_player_write("S", "big", std::string(170, 'x'));
    for (const char* key : {"one", "two"}) storage.orx_ini_player_write("S", key, 1);
    storage.orx_ini_player_write("S", "n", 2);
    settle();
    EXPECT_THAT(anna.dialogs.take_errors(), ElementsAre(HasSubstr("storage is full")));
    drop(anna);
    const Member& again = rejoin("Anna");
    EXPECT_EQ(saved(again, "n"), "2");
    EXPECT_EQ(saved(again, "one"), "");
}

TEST_F(Keeping, ADiskThatRefusesIsReportedAndTriedAgain) {
    Member& anna = join("Anna");
    run(20);
    // A second connection to the same database. BEGIN IMMEDIATE takes SQLite's write lock, so the
    // service cannot write until roll_back().
    Sqlite intruder(service.data_file(), 1s);
    intruder.run("BEGIN IMMEDIATE");
    anna.client.storage.orx_ini_player_write("S", "level", 7);
    run(20);
    EXPECT_THAT(service.log, HasSubstr("cannot save"));
    EXPECT_THAT(anna.last_chat_line(), HasSubstr("SERVER: The service cannot save"));

    // Anna leaves and returns while nothing can be written: her level has to come from what the
    // service still holds in memory, and she is told of the trouble anew.
    drop(anna);
    const Member& again = rejoin("Anna");
    EXPECT_EQ(saved(again, "level"), "7");
    EXPECT_THAT(again.last_chat_line(), HasSubstr("cannot save"));

    intruder.roll_back();
    run(70);
    EXPECT_THAT(again.last_chat_line(), HasSubstr("saving again"));
    // Read from the database itself, which shows that the value held back was written once the
    // lock was gone.
    EXPECT_EQ(intruder.run("SELECT value FROM storage").at(0).real(0), 7);
}

TEST_F(Keeping, HighscoresStandBestFirst) {
    client::Highscores& annas = join("Anna").client.highscores;
    Member& bert = join("Bert");
    EXPECT_EQ(annas.orx_highscore_list_title(top_players), "Top Players");
    // NaN has no place in an order and must not appear in the list.
    for (const double score : {2.0, 9.0, 4.0, double{NAN}}) {
        annas.orx_highscore_add(top_players, score);
    }
    bert.client.highscores.orx_highscore_replace(top_players, 4);
    // "Visitor" is free and gives 1; "anna" belongs to an account and gives 0.
    for (const char* name : {"Visitor", "anna"}) {
        bert.client.highscores.orx_highscore_add_guest(top_players, name, 5, Member::note_result);
    }
    settle();
    // Of equal scores the earlier stands first: Anna's 4 was added before Bert's.
    EXPECT_EQ(ranking(bert), "Anna=9 Visitor=5 Anna=4 Bert=4 Anna=2 ");
    EXPECT_THAT(bert.results, ElementsAre(1, 0));

    // Replaces all three of Anna's rows, 9, 4 and 2, by the one new score, even though it is lower
    // than her best.
    annas.orx_highscore_replace(top_players, 3);
    restart();
    Member& anna = rejoin("Anna");
    // A second login on the same connection receives the list again, and no row may appear twice.
    anna.client.orx_logout();
    EXPECT_EQ(log_in(anna, "Anna"), 0);
    EXPECT_EQ(ranking(anna), "Visitor=5 Bert=4 Anna=3 ");

    // Adds 0 to 149. The best hundred are 149 down to 50, so the older scores of 5, 4 and 3 drop
    // out as well.
    for (int i = 0; i < 150; ++i) anna.client.highscores.orx_highscore_add(top_players, i);
    settle();
    EXPECT_EQ(anna.client.highscores.orx_highscore_count(top_players), max_highscore_rows);
    EXPECT_THAT(ranking(anna), testing::EndsWith("Anna=50 "));
}

TEST_F(Keeping, AchievementsAndStatistics) {
    Member& first = join("Anna");
    EXPECT_EQ(first.client.achievements.orx_achievement_description("first_bat"), "Beat a bat");
    first.client.achievements.orx_achievement_reach("first_bat");
    first.client.statistics.orx_statistic_set("steps", 12);
    restart();
    const client::Client& annas = rejoin("Anna").client;
    EXPECT_TRUE(annas.achievements.orx_achievement_isreached("first_bat"));
    EXPECT_EQ(annas.statistics.orx_statistic_get("steps"), 12);
    EXPECT_FALSE(join("Bert").client.achievements.orx_achievement_isreached("first_bat"));
}

TEST_F(Keeping, ABlocksLockLastsUntilItsHolderWritesOrGoes) {
    const auto open = [&](Member& member, bool lock) {
        // The result is the block's number even if another player holds the lock; the refusal
        // comes only with the write.
        member.client.blocks.orx_bdb_open(5, lock, Member::note_result);
        settle();
        EXPECT_EQ(member.take_result(), 5);
    };
    const auto append = [&](Member& member, std::string_view digits) {
        client::DataBlocks& blocks = member.client.blocks;
        // Starts on the last byte, so that the new digits take the place of the closing zero.
        blocks.orx_bdb_seek(5, blocks.orx_bdb_size(5) - 1);
        blocks.orx_bdb_write_hex(5, digits);
        blocks.orx_bdb_close(5);
        settle();
    };
    Member& anna = join("Anna");
    Member& bert = join("Bert");
    open(anna, true);
    open(bert, true);
    // Anna holds the lock, so this must leave no trace: EE is missing from the content at the end.
    append(bert, "EE");
    EXPECT_THAT(bert.dialogs.take_errors(), ElementsAre(HasSubstr("locked")));
    append(anna, "A1");
    // Anna's write has released the lock, so Bert can take it and write in his turn.
    open(bert, true);
    append(bert, "B2");
    open(bert, true);
    // Bert goes without writing, which must free the lock, or Anna's next write would be refused.
    drop(bert);
    open(anna, false);
    append(anna, "C3");

    restart();
    Member& later = rejoin("Bert");
    open(later, false);
    // The three accepted writes in their order, then the closing zero.
    EXPECT_EQ(later.client.blocks.orx_bdb_read_hex(5, 4), "A1B2C300");
}

}  // namespace
}  // namespace service
