// Plays one game by chance, but with a purpose: it draws an activity, turns that into a plan of
// steps, and works through them a frame at a time. A change of room ends any plan.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "soak/hands.h"

namespace soak {

/// What all bots share.
struct Crowd {
    platform::Random random;
    /// Where they tend to gather.
    platform::RoomId rally = world::room::rm_field_1;
    /// How often each thing worth doing was seen to happen.
    std::map<std::string, int> tally;
};

class Bot : base::Pinned {
public:
    /// The game is in the world. `pad` is the class to choose, if it has none yet.
    Bot(games::GameRig& game, platform::ObjectId pad, Crowd& crowd);

    /// Gives the input for the next frame.
    void act();
    int frames_in_room() const { return frames_in_room_; }

private:
    /// Runs in each frame until it gives true.
    using Step = std::function<bool()>;

    void choose_activity();
    void travel();
    void stroll();
    void fight();
    void use_skill();
    void collect();
    void rummage();
    void spend_points();
    void view_top_players();
    void chat();
    void conjure_loot();
    void fumble();

    void then(std::function<void()> action, int pause = 4);
    void then_for(int frames, std::function<void()> action);
    void then_walk_to(Vec2 goal);
    void take_way(platform::ObjectId way);

    /// The nearest enemy or, in the arena, other player.
    const platform::Instance* prey();
    Vec2 somewhere();
    bool by_chance(double probability) { return random_.real() < probability; }

    games::GameRig& game_;
    Hands hands_;
    platform::ObjectId pad_;
    Crowd& crowd_;
    platform::Random& random_ = crowd_.random;
    std::deque<Step> plan_;
    platform::RoomId room_;
    int frames_in_room_ = 0;
};

}  // namespace soak
