/*
 * Plays the service's part for a single game. What a test puts in `to_game` is read by the game
 * through `Line::End`, and what the game sends gathers in a splitter until `take_sent` empties it.
 * The world is entered by queueing the messages of a login, running a frame and notifying the play
 * button. Other players exist only as messages sent in their name.
 */
#include "games/solo_game.h"

#include <algorithm>

#include "wire/login.h"
#include "wire/motion.h"

namespace games {

using namespace wire;
using world::Object;

class Line::End final : public platform::Socket {
public:
    explicit End(Line& line) : line_(line) {}

    std::optional<std::size_t> send(Bytes bytes) override {
        // While the line is down, both sending and receiving report the end of the connection.
        if (!line_.up) return std::nullopt;
        line_.from_game_.append(bytes);
        return bytes.size();
    }

    std::optional<std::size_t> receive(std::span<std::uint8_t> buffer) override {
        if (!line_.up) return std::nullopt;
        const std::size_t count = std::min(buffer.size(), line_.to_game.pending().size());
        std::ranges::copy(line_.to_game.pending().first(count), buffer.begin());
        line_.to_game.consume(count);
        return count;
    }

    // A line that is down counts as readable, so that the game comes to read the end.
    bool readable() override { return !line_.up || !line_.to_game.pending().empty(); }

private:
    Line& line_;
};

std::vector<MessageId> Line::take_sent() {
    // The connection request comes ahead of the frames and is taken off once per connection. While
    // it has not been found, the next call looks for it again.
    if (awaits_request_) awaits_request_ = !from_game_.next_connection_request();
    std::vector<MessageId> ids;
    while (const auto frame = from_game_.next()) ids.push_back(frame->id);
    return ids;
}

std::unique_ptr<platform::Socket> Line::connect(const std::string&, std::uint16_t,
                                                std::optional<std::chrono::milliseconds>) {
    if (!up) return nullptr;
    // A new connection starts with an empty splitter, so half a frame left from the last one
    // cannot mix with its bytes.
    from_game_ = {};
    awaits_request_ = true;
    to_game.send(MSG_CONNECT);
    return std::make_unique<End>(*this);
}

SoloGame::SoloGame(const support::RigSetup& setup, const platform::Assets& assets)
    : GameRig(support::with_network(setup, line), assets) {}

void SoloGame::enter_world(const Save& save) {
    skip_loading();
    Outbox& out = line.to_game;
    out.send(MSG_PLAYER_ID, std::uint64_t{own_id});
    out.send(MSG_SELF_NAME, "Solo");
    out.send(MSG_SYNC_RANGE, std::uint16_t{1000}, std::uint16_t{0});
    for (const auto& [key, value] : save) {
        out.send(MSG_INI_PLAYER_WRITE, Record{CACHE_INI_PLAYER, key, value});
    }
    // Sent last, so the id, the name and the whole save precede the acceptance in the stream.
    out.send(MSG_LOGIN, LoginStatus::accepted);
    run();
    // Stands in for the login window, which is not used here.
    stage().user_event(the(Object::play_btn), windows::logged_in_notice);
    run();
}

void SoloGame::enter_arena(world::CharacterClass character) {
    enter_world({{"Character>char", static_cast<int>(character)},
                 {"Room>rm", to_number(world::room::rm_pvp_room)},
                 {"Position>X", 704},
                 {"Position>Y", 384}});
    // Clears the obstacles once the room is there, so that nothing solid blocks a test's
    // movements.
    stage().destroy_all(Object::solid);
    run();
}

base::Value SoloGame::saved(std::string_view section, std::string_view key) {
    return client().storage.orx_ini_player_read(section, key);
}

void SoloGame::make_admin() {
    line.to_game.send(MSG_SELF_ADMIN, std::uint8_t{1});
}

void SoloGame::add_player(client::PlayerId id, std::string_view name, base::Vec2 position) {
    Outbox& out = line.to_game;
    out.send(MSG_PLAYER_PRESENCE, Presence::silent_login, PlayerRef{id}, name);
    // This is the room at the time of the call; the other player does not follow when the game
    // changes rooms later.
    set_variable(id, "room", to_number(room()));
    // The message is written piece by piece, between `Xandor_preparesend` and the `Xandor_send`
    // that gives it its id.
    Writer& message = out.Xandor_preparesend();
    out.XOrx_cache_player_write(id);
    write_full_motion(message, {position.x, position.y});
    out.Xandor_send(MSG_PLAYER_POS_FULL);
}

void SoloGame::set_variable(client::PlayerId id, std::string_view name, base::ValueView value) {
    line.to_game.send(MSG_PLAYER_VAR, PlayerRef{id}, Record{CACHE_PLAYER_VAR, name, value});
}

}  // namespace games
