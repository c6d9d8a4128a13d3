// The figure of another player. The client creates, places and removes it; the figure draws what
// its player broadcasts, and that player's last chat line. One flag raises the bubbles of all
// figures, and whichever countdown ends first lowers it.
#pragma once

#include <memory>
#include <string>

#include "world/player/broadcast.h"
#include "world/world.h"

namespace world {

class OtherPlayer final : public client::OtherFigure {
public:
    /// What all figures share.
    struct Bubbles {
        bool draw = false;
    };

    OtherPlayer(World& world, std::shared_ptr<Bubbles> bubbles);

    const PlayerBroadcast& broadcast() const { return broadcast_; }
    /// What its bubble shows now, if anything.
    std::string_view bubble() const;
    void say(std::string_view text);

    void on_create() override;
    void on_step() override;
    /// The client has just placed it for the room, after this frame's step.
    void on_room_start() override;
    void on_user_event(int number) override;
    void on_draw(Canvas& canvas) override;

private:
    static constexpr int bubble_frames = 50;

    void forget_chat();

    World& world_;
    std::shared_ptr<Bubbles> bubbles_;
    PlayerBroadcast broadcast_;
    std::string my_last_message_;
    /// From its first bubble on, `end_chat_` keeps counting round.
    bool fade_ = false;
    int end_chat_ = bubble_frames;
};

/// Null for a player who has no figure here.
OtherPlayer* find_figure(const World& world, client::PlayerId player);

}  // namespace world
