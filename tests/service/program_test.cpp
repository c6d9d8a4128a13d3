/*
 * Runs the service as a process of its own and checks what it keeps through kills, hang-ups and a
 * full disk, and what it says and returns when it ends. Bots talk to it over the network, while
 * the tests send signals, read its output and open its data file directly. Within a test,
 * successive processes can use the same file in the fixture's folder, which is how a later login
 * shows what an earlier process saved.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "local_service/bot.h"
#include "local_service/service_process.h"
#include "service/sqlite.h"

namespace service {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using support::Bot;
using support::ServiceProcess;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

class Program : public testing::Test {
protected:
    // Must stay ahead of data, whose initial value is built from its path.
    support::TempDir folder;
    const std::string data = folder.path() / "service.db";

    // The name is the same as in log_in(), so one data file needs this only once.
    static void sign_up(Bot& bot) {
        support::write_registration(bot.outbox, "Anna");
        bot.await(MSG_REGISTER);
    }

    /// Gives the save.
    static std::map<std::string, double> log_in(Bot& bot) {
        std::map<std::string, double> save;
        support::write_login(bot.outbox, "Anna");
        // The saved variables come before the login's answer, so the save is complete when the
        // wait ends. A name that was not sent reads as 0 through the map's operator[].
        bot.await(MSG_LOGIN, [&](MessageId id, Reader& message) {
            if (id == MSG_INI_PLAYER_WRITE) {
                const Variable variable = bot.dictionary.read_variable(message, CACHE_INI_PLAYER);
                save[std::string(variable.name)] = variable.value.real();
            } else if (id == MSG_LOGIN) {
                EXPECT_EQ(message.u8(), 1);
            }
        });
        return save;
    }

    static void write(Bot& bot, double count) {
        bot.send(MSG_INI_PLAYER_WRITE, Record{CACHE_INI_PLAYER, "count", count});
    }

    /// Returns once the service has handled all that was sent.
    static void catch_up(Bot& bot) {
        // Messages of one connection are handled in order, so this answer means that the writes
        // before it were handled. It does not mean that they are on disk.
        bot.outbox.send(MSG_DATA_UPDATE, 1, 0, 0, "");
        bot.await(MSG_DATA_UPDATE);
    }

    /// The exit code and the output.
    static std::pair<int, std::string> run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), support::program("tarnwick-service"));
        support::Process process(arguments);
        const int code = process.wait();
        return {code, process.output()};
    }
};

TEST_F(Program, AKillLosesLessThanASecond) {
    double count = 0;
    double must_hold = 0;
    // Four processes follow each other on one file. The count goes on rising across them, so an
    // older bound still holds for a later save.
    for (const auto busy_time : {1100ms, 1230ms, 10ms, 0ms}) {
        ServiceProcess service({"--data", data});
        Bot bot(service.port());
        if (count == 0) sign_up(bot);
        // More than the bound may have been saved, hence no check for equality.
        EXPECT_GE(log_in(bot)["count"], must_hold);

        std::vector<std::pair<Clock::time_point, double>> received;
        const auto end = Clock::now() + busy_time;
        // Runs at least once, even for 0ms, so that received.back() exists.
        do {
            write(bot, ++count);
            catch_up(bot);
            // The time is taken after the answer, when the service is known to have the value.
            received.emplace_back(Clock::now(), count);
        } while (received.back().first < end);
        // Nobody waits for this one, so the kill can strike while it is being handled.
        write(bot, ++count);
        service.signal(SIGKILL);
        EXPECT_EQ(service.wait(), 128 + SIGKILL);
        for (const auto& [time, value] : received) {
            // Only values received over a second before the last one must survive. With 1100ms
            // these are the ones from about the first 100ms; with 10ms there are none, and the
            // earlier bound stays.
            if (time + 1s < received.back().first) must_hold = value;
        }
    }
    EXPECT_EQ(Sqlite(data, 1s).run("PRAGMA integrity_check").at(0).text(0), "ok");
}

TEST_F(Program, AHangUpAndSigtermLoseNothing) {
    ServiceProcess service({"--data", data});
    Bot first(service.port());
    sign_up(first);
    log_in(first);
    // More than one step reads.
    for (int count = 1; count <= 5000; ++count) {
        first.outbox.send(MSG_INI_PLAYER_WRITE, Record{CACHE_INI_PLAYER, "count", count});
    }
    // Everything has to leave the bot before it hangs up. The service must then still read it all,
    // though the connection is closed.
    first.flush();
    first.hang_up();

    Bot second(service.port());
    EXPECT_EQ(log_in(second)["count"], 5000);
    // The signal follows without a catch_up(), so the service must take in what has already been
    // sent before it exits.
    write(second, -1);
    service.signal(SIGTERM);
    EXPECT_EQ(service.wait(), 0);
    EXPECT_EQ(Sqlite(data, 1s).run("SELECT value FROM storage").at(0).real(0), -1);
}

TEST_F(Program, OutlastsAFullDiskAndAdmitsItIfItCannot) {
    ServiceProcess service({"--data", data});
    const auto limit_file_size = [&](rlim_t size) {
        // Only the soft limit changes. With the hard limit lowered too, raising it again would
        // need privileges.
        const rlimit limit{size, RLIM_INFINITY};
        // Beyond this limit a write fails with EFBIG, and SIGXFSZ ends a process that neither
        // handles nor ignores it. ASSERT_EQ leaves only the lambda, not the test.
        ASSERT_EQ(prlimit(service.id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    };
    Bot bot(service.port());
    limit_file_size(0);
    sign_up(bot);
    log_in(bot);
    write(bot, 1);
    // Registration, login and write are all answered although nothing can be saved.
    catch_up(bot);
    ASSERT_TRUE(service.await_line("cannot save"));
    limit_file_size(RLIM_INFINITY);
    ASSERT_TRUE(service.await_line("saving again"));

    limit_file_size(0);
    write(bot, 2);
    service.signal(SIGTERM);
    EXPECT_EQ(service.wait(), 1);
    // The 1 was saved once the limit was lifted; the 2 came after it was back, and the exit code
    // of 1 admits the loss.
    EXPECT_EQ(Sqlite(data, 1s).run("SELECT value FROM storage").at(0).real(0), 1);
}

TEST_F(Program, KeepsItsDataPrivateInTheDataFolderAndTakesAdminCommands) {
    ServiceProcess service({}, {"XDG_DATA_HOME=" + folder.path().string()});
    const std::string file = folder.path() / "tarnwick/service.db";
    Bot bot(service.port());
    support::write_guest_login(bot.outbox, "Visitor");
    bot.await(MSG_LOGIN);
    EXPECT_TRUE(service.await_line("refused a login")) << "guests are off by default";
    sign_up(bot);
    log_in(bot);
    using std::filesystem::perms;
    // SQLite's write-ahead log holds the same data as the file for a while, so it needs the same
    // permissions.
    for (const std::string& name : {file, file + "-wal"}) {
        EXPECT_EQ(std::filesystem::status(name).permissions(),
                  perms::owner_read | perms::owner_write);
    }

    // The bot stays logged in, so a change made by another process must reach it without a new
    // login. Without a message the result is -1.
    const auto next_rights = [&] {
        int rights = -1;
        bot.await(MSG_SELF_ADMIN, [&](MessageId id, Reader& message) {
            if (id == MSG_SELF_ADMIN) rights = message.u8();
        });
        return rights;
    };
    // The account reaches the file a moment after its first login.
    while (Sqlite(file, 1s).run("SELECT id FROM accounts").empty()) std::this_thread::yield();
    EXPECT_EQ(run({"admin", "anna", "--data", file}).first, 0);
    EXPECT_EQ(next_rights(), 1);
    // The command may also follow the options, and the case of the name does not matter.
    EXPECT_EQ(run({"--data", file, "admin", "Anna", "--revoke"}).first, 0);
    EXPECT_EQ(next_rights(), 0);
}

TEST_F(Program, SaysWhyItCannotStart) {
    // Keeps its port and its data file occupied for the cases below. Those that are about
    // something else use the spare file, and port 0 keeps a taken port from hiding the complaint
    // about the file.
    ServiceProcess running({"--data", data});
    const std::string spare = folder.path() / "spare.db";
    const std::string foreign = folder.write("foreign.db", "");
    // A proper SQLite database with somebody else's table, unlike notes.txt, which is no database
    // at all.
    Sqlite(foreign, 1s).run("CREATE TABLE recipes (name)");
    int files = 0;
    const auto config = [&](std::string_view text) -> std::vector<std::string> {
        // The counter gives each text a file of its own, as all of them are written before the
        // first case runs.
        return {"--data", spare, "--config", folder.write(std::to_string(++files), text)};
    };
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--data", spare, "--port", std::to_string(running.port())}, "already in use"},
        {{"--data", data, "--port", "0"}, "another service is using it"},
        {{"--data", folder.write("notes.txt", std::string(200, 'x'))}, "notes.txt: file is not a"},
        {{"--data", foreign}, "not a Tarnwick data file"},
        {{"--data", folder.path()}, "Is a directory"},
        {{"--data", data, "admin", "Nobody"}, "no account is named Nobody"},
        {{"--data", spare, "--config", folder.path() / "missing.json"}, "missing.json"},
        {config("{\n\"port\" 1}"), "line 2"},
        {config(R"({"alow_guests": true})"), "\"alow_guests\" is not a setting"},
        {config(R"({"port": 70000})"), "\"port\" must be"},
        {config(R"({"player_storage_limit": -1})"), "\"player_storage_limit\" must be"},
        {config(R"({"highscore_lists": [{"id": 1}]})"), "\"title\" must be"},
    };
    for (const auto& [arguments, complaint] : cases) {
        EXPECT_THAT(run(arguments), testing::Pair(1, HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace service
