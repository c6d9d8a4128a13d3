// Real clients, each on a bare runtime, around the real service. Frames run in lockstep.
#pragma once

#include <list>

#include <gmock/gmock.h>

#include "client/client.h"
#include "local_service/bot.h"
#include "local_service/local_service.h"
#include "support/rig.h"

namespace service {

using platform::ObjectId;
using platform::RoomId;
using support::test_password;

inline constexpr ObjectId hero{20};
inline constexpr ObjectId figure{19};
/// Shareable. It notes the synced variable "note".
inline constexpr ObjectId thing{60};

struct Thing : client::SharedInstance {
    std::string note;

    void on_user_event(int) override { note = synced_variable("note").to_text(); }
};

class Member : public support::RuntimeRig {
public:
    /// A script that notes its number in `results`.
    static constexpr int note_result = 1;

    Member(std::uint16_t port, const base::Settings& settings);

    client::Client client;
    std::vector<int> results;
    /// Of the callbacks for kicks, tokens and peer messages.
    std::vector<std::string> texts;

    wire::PlayerId id() const { return client.self.orx_self_playerid(); }
    bool is_logged_in() const { return client.connection.orx_info_isloggedin(); }
    int take_result();
    std::string last_chat_line() const;

    Thing& share(int kind, base::Vec2 position = {100, 200}, double speed = 0);
    int things() const { return runtime.stage.count(thing); }
    /// The oldest; there must be one.
    Thing& first_thing() const;
};

class Party : public testing::Test {
protected:
    static constexpr std::string_view config = R"({
        "version": 2, "allow_guests": true, "accounts_per_address": 4,
        "player_storage_limit": 200,
        "achievements": [{"id": 7, "name": "first_bat", "text": "Beat a bat"}],
        "statistics": [{"id": 9, "name": "steps", "text": "Steps walked"}]})";

    support::LocalService service{config};

    void run(int frames);
    /// Long enough for a request, its answer, and what that sets off.
    void settle() { run(6); }

    Member& connect(const base::Settings& settings = base::built_in_settings());
    /// Both give the code.
    int sign_up(Member& member, std::string_view name, std::string_view password,
                std::string_view again, std::string_view email);
    int log_in(Member& member, std::string_view name, std::string_view password = test_password);
    /// Connected, registered and logged in.
    Member& join(const std::string& name);
    /// A new client, logged in to an account that exists.
    Member& rejoin(std::string_view name);
    /// Ends its program without a logout.
    void drop(const Member& member);
    void go_to(Member& member, int room);
    /// Ends every client, and starts the service anew on its data.
    void restart();

private:
    std::list<Member> members_;
};

}  // namespace service
