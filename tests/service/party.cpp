/*
 * Puts clients and a local service together for tests and moves them forward frame by frame. A
 * request goes out through a member's client, settle() runs the frames it needs, and the answer
 * comes back through a script defined in the Member constructor, which adds it to results or
 * texts. sign_up() and log_in() take exactly one result, so results must be empty when they start.
 */
#include "service/party.h"

namespace service {
namespace {

constexpr ObjectId controller{3};
constexpr int note_text = 2;
constexpr int note_peer_message = 3;

// Member destroys its client before the base class that holds the runtime, so client_ must not be
// used from a destructor here.
class Controller : public platform::Instance {
public:
    explicit Controller(client::Client& client) : client_(client) {}

    void on_network() override { client_.orx_network(); }
    void on_step() override { client_.orx_step(); }

private:
    client::Client& client_;
};

// Room 0 must already be there, as its copies fill the list up to three.
platform::Assets three_rooms() {
    platform::Assets assets = support::bare_assets();
    assets.rooms.resize(3, assets.rooms[0]);
    return assets;
}

}  // namespace

Member::Member(std::uint16_t port, const base::Settings& settings)
    : RuntimeRig({.options = {.host = "127.0.0.1", .port = port, .debug = true}}, three_rooms()),
      client(runtime, settings) {
    using platform::maker;
    platform::Stage& stage = runtime.stage;
    stage.define({.id = controller,
                  .name = "controller",
                  .persistent = true,
                  .make = maker<Controller>(client)});
    stage.define({.id = hero, .name = "hero", .persistent = true, .make = maker<client::Figure>()});
    stage.define({.id = figure, .name = "figure", .make = maker<client::OtherFigure>()});
    stage.define({.id = thing, .name = "thing", .make = maker<Thing>()});
    // OneWhoLogsInAgainWithoutMovingIsStillInPlace expects a figure at this very place.
    stage.create(hero, {500, 300});

    // The scripts hold this, so a Member must stay at its address. Party keeps its members in a
    // std::list, which does not move them.
    client.scripts.define<client::script::Result>(note_result, "note_result",
                                                  [this](int code) { results.push_back(code); });
    client.scripts.define<client::script::Text>(
        note_text, "note_text", [this](std::string_view text) { texts.emplace_back(text); });
    client.scripts.define<client::script::PeerMessage>(
        note_peer_message, "note_peer_message",
        [this](int message, wire::PlayerId sender, std::span<const base::Value> values) {
            // Message 7 from Anna with 1.5 and "truce" becomes "7 from Anna, 1.50, truce".
            std::string text = std::to_string(message) + " from ";
            text += client.players.orx_other_get_string(sender, "name");
            for (const base::Value& value : values) text += ", " + value.to_text();
            texts.push_back(text);
        });

    client.orx_init(controller);
    client.orx_settings(true, 1, hero, figure);
    client.instances.allow_copies(thing);
    // Kicks and tokens share one script, so a token counts as an entry in texts too.
    client.callbacks.orx_script_set_kick(note_text);
    client.callbacks.orx_script_set_authentication_token_received(note_text);
    client.callbacks.orx_script_set_p2p(note_peer_message);
    client.callbacks.orx_script_set_data_update_result(note_result);
}

// Emptying the list readies it for the next request. With no result the check fails and at(0)
// throws; with two, the first is returned and both are dropped.
int Member::take_result() {
    EXPECT_THAT(results, testing::SizeIs(1));
    return std::exchange(results, {}).at(0);
}

std::string Member::last_chat_line() const {
    const int last = client.chat.orx_chat_num() - 1;
    if (last < 0) return "";
    return std::string(client.chat.orx_chat_get_sendername(last))
        .append(": ")
        .append(client.chat.orx_chat_get_text(last));
}

Thing& Member::share(int kind, base::Vec2 position, double speed) {
    Thing& made = *runtime.stage.create<Thing>(thing, position);
    made.set_speed(speed);
    client.instances.orx_instance_sync(made, kind);
    return made;
}

Thing& Member::first_thing() const {
    Thing* found = runtime.stage.first<Thing>(thing);
    if (!found) throw std::runtime_error("there is no copy");
    return *found;
}

// What a client sends can reach the service within the same frame, but the client sees the answer
// in its next frame at the earliest.
void Party::run(int frames) {
    for (; frames > 0; --frames) {
        for (Member& member : members_) member.run();
        service.step();
    }
}

Member& Party::connect(const base::Settings& settings) {
    Member& member = members_.emplace_back(service.port(), settings);
    settle();
    return member;
}

int Party::sign_up(Member& member, std::string_view name, std::string_view password,
                   std::string_view again, std::string_view email) {
    member.client.accounts.orx_register(name, password, again, email, Member::note_result);
    settle();
    return member.take_result();
}

int Party::log_in(Member& member, std::string_view name, std::string_view password) {
    member.client.accounts.orx_login_set_username(name);
    member.client.accounts.orx_login_set_password(password);
    member.client.accounts.orx_login_execute(Member::note_result);
    settle();
    return member.take_result();
}

Member& Party::join(const std::string& name) {
    Member& member = connect();
    // A registration that worked gives 1, a login that worked gives 0.
    EXPECT_EQ(sign_up(member, name, test_password, test_password, name + "@example.org"), 1);
    EXPECT_EQ(log_in(member, name), 0);
    return member;
}

Member& Party::rejoin(std::string_view name) {
    Member& member = connect();
    EXPECT_EQ(log_in(member, name), 0);
    return member;
}

// Finds the member by its address, so the caller's reference dangles afterwards. The frames that
// follow let the others hear of it.
void Party::drop(const Member& member) {
    members_.remove_if([&](const Member& other) { return &other == &member; });
    settle();
}

void Party::go_to(Member& member, int room) {
    member.runtime.rooms.go_to(RoomId{room});
    settle();
}

void Party::restart() {
    // Lets requests under way finish before the service goes down. After clear(), no reference to
    // a member is valid.
    settle();
    service.restart();
    members_.clear();
}

}  // namespace service
