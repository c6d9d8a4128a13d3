// One of the players: an account, and the game and the bot that it has while it is there. Some
// quit or are killed now and then, and come back a little later.
#pragma once

#include <optional>

#include "games/party.h"
#include "soak/bot.h"

namespace soak {

struct Profile {
    std::string_view name;
    platform::ObjectId pad;
    bool touch = false;
    /// In frames, each way; 0 is a plain socket.
    int max_delay = 0;
    /// A game that is never restarted is the one to show a slow leak.
    bool comes_and_goes = false;
    bool admin = false;
    /// A debug run shows an error box for each oddity in what the service sends.
    bool debug = false;
};

class Seat : base::Pinned {
public:
    /// Registers and logs in.
    Seat(games::Party& party, const Profile& profile, Crowd& crowd);

    /// Null while the player is away.
    games::Member* game() const { return game_; }

    /// Before each frame. Coming and going run some frames of their own.
    void act();
    /// Fails for what the game has complained of, and forgets what its devices have recorded.
    void check_devices();

private:
    void leave();
    void come_back();

    games::Party& party_;
    const Profile& profile_;
    Crowd& crowd_;
    support::RigSetup setup_;
    games::Member* game_ = nullptr;
    std::optional<Bot> bot_;
    int frames_away_ = 0;
    /// What the player had on quitting; nothing after a kill.
    std::optional<std::vector<double>> belongings_;
};

}  // namespace soak
