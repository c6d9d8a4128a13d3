// Where players meet instances: each other player gets a figure for as long as they are online. In
// simple mode the player object is published, and the figures are placed, in every frame.
#pragma once

#include "client/players.h"
#include "client/reports.h"
#include "client/self.h"

namespace client {

class Figures : base::Pinned {
public:
    Figures(Core& core, Self& self, Players& players, const Reports& reports);

    void publish(platform::RoomId room);
    void place(platform::RoomId room);
    void destroy_all();

    /// Null for a player without one.
    OtherFigure* find(PlayerId player) const;
    /// A game may have made figures of its own for a player.
    void for_each_of(PlayerId player, const std::function<void(OtherFigure&)>& visit) const;

private:
    void publish_looks(const platform::Instance& player);
    void place(OtherFigure& figure, platform::RoomId room);
    void dress(OtherFigure& figure);

    void on_login(const Action& action);
    void on_logout(const Action& action);

    Core& core_;
    Self& self_;
    Players& players_;
    const Reports& reports_;
    base::Vec2 self_last_;
};

}  // namespace client
