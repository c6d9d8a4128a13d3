// One game without a service, for testing rules frame by frame. Its connection leads to the test,
// which may speak for the service and for other players.
#pragma once

#include <map>
#include <vector>

#include "games/game_rig.h"
#include "wire/outbox.h"

namespace games {

/// The far end of a game's connection.
class Line final : public platform::Network {
public:
    /// Off, connections are refused and the open one ends.
    bool up = true;
    /// Reaches the game in its next frame.
    wire::Outbox to_game;

    /// The ids of the messages that the game has sent since the last call.
    std::vector<wire::MessageId> take_sent();

    std::string resolve(const std::string& host) override { return host; }
    std::unique_ptr<platform::Socket> connect(const std::string&, std::uint16_t,
                                              std::optional<std::chrono::milliseconds>) override;

private:
    class End;

    wire::FrameSplitter from_game_;
    bool awaits_request_ = true;
};

/// By storage key, such as "Health>hp".
using Save = std::map<std::string, base::Value>;

/// Declared before the rig, so that it is there first and last.
struct HasLine {
    Line line;
};

class SoloGame : public HasLine, public GameRig {
public:
    static constexpr client::PlayerId own_id = 1;

    /// Stays before its first frame.
    explicit SoloGame(const support::RigSetup& setup = {},
                      const platform::Assets& assets = support::game_assets());

    /// From the start, logs in to an account that holds the save, and takes a first step.
    void enter_world(const Save& save = {});
    /// The same for a fresh character of the class, alone in the open arena.
    void enter_arena(world::CharacterClass character);
    base::Value saved(std::string_view section, std::string_view key);

    // These take effect in the next frame.
    void make_admin();
    /// Another player, standing at the point in the current room.
    void add_player(client::PlayerId id, std::string_view name, base::Vec2 position);
    void set_variable(client::PlayerId id, std::string_view name, base::ValueView value);
};

}  // namespace games
