// A player's team is its variable "team"; without one it is in team 0. The service keeps a score
// for teams 0 to 9, and a score that is set shows only once the service sends it back.
#pragma once

#include "client/players.h"
#include "client/self.h"

namespace client {

class Teams : base::Pinned {
public:
    Teams(Core& core, Self& self, const Players& players);

    void orx_team_set_max(int count);
    void orx_team_join(int team);
    /// Of teams 1 and up, joins the one with the fewest players and the lowest score.
    void orx_team_auto_join();
    int orx_team_get_current() const;

    ValueView orx_team_find_player(PlayerId player) const;
    bool orx_team_player_is_friend(PlayerId player) const;
    /// The own player is not counted.
    int orx_team_player_count(int team) const;
    /// Beyond the last, the number of the team's players.
    PlayerId orx_team_player_get(int team, int n) const;

    double orx_team_score_get(int team) const;
    void orx_team_score_set(int team, double score);
    void orx_team_score_add(ValueView team, ValueView amount);

private:
    std::vector<PlayerId> members(int team) const;

    Core& core_;
    Self& self_;
    const Players& players_;
    int team_ = 0;
    int maxteam_ = 2;
    std::array<double, wire::team_count> team_score_{};
};

}  // namespace client
