/*
 * Works out team membership from the players' "team" variable and keeps a copy of the scores that
 * the service sends. Joining sets the own player's variable, and the counts are taken afresh from
 * the player list at each call. Setting or adding a score only sends it; the copy changes when a
 * score message arrives.
 */
#include "client/teams.h"

#include <algorithm>
#include <utility>

namespace client {
namespace {

// Makes the number of players count far more than ordinary scores when a team is picked.
constexpr double weight_of_a_player = 100;

bool has_score(int team) {
    return team >= 0 && team < wire::team_count;
}

}  // namespace

Teams::Teams(Core& core, Self& self, const Players& players)
    : core_(core), self_(self), players_(players) {
    core.connection.on(wire::MSG_TEAM_SCORE, [this](std::uint8_t team, float score) {
        // A team outside the table is ignored, as it would index past the array.
        if (has_score(team)) team_score_[team] = score;
    });
    core.logged_out.listen([this] { team_score_ = {}; });
}

void Teams::orx_team_set_max(int count) {
    core_.diagnostics.Xandor_verify();
    // At least one team, so the clamp in orx_team_join has a valid range and the automatic choice
    // has a candidate.
    maxteam_ = std::max(1, count);
}

void Teams::orx_team_join(int team) {
    // Team 0, for no team, is allowed here, though the automatic choice starts at 1.
    team_ = std::clamp(team, 0, maxteam_);
    self_.orx_self_set("team", team_);
}

void Teams::orx_team_auto_join() {
    core_.diagnostics.Xandor_verify();
    constexpr double none_yet = -1;
    double best_weight = none_yet;
    int best_team = 1;
    for (int team = 1; team <= maxteam_; ++team) {
        const int count = orx_team_player_count(team);
        // Two players and score 30 weigh 30 / 3 + 200 = 210, one player and score 80 weigh 80 / 2
        // + 100 = 140, so the second team is joined. The + 1 keeps an empty team from dividing by
        // zero.
        const double weight = orx_team_score_get(team) / (count + 1) + count * weight_of_a_player;
        // Strictly less, so of equal teams the lowest number wins.
        if (weight < best_weight || best_weight == none_yet) {
            best_weight = weight;
            best_team = team;
        }
    }
    orx_team_join(best_team);
}

int Teams::orx_team_get_current() const {
    core_.diagnostics.Xandor_verify();
    return team_;
}

ValueView Teams::orx_team_find_player(PlayerId player) const {
    return players_.orx_other_get(player, "team");
}

bool Teams::orx_team_player_is_friend(PlayerId player) const {
    return orx_team_find_player(player).real() == team_;
}

int Teams::orx_team_player_count(int team) const {
    return static_cast<int>(members(team).size());
}

PlayerId Teams::orx_team_player_get(int team, int n) const {
    const std::vector<PlayerId> ids = members(team);
    // A negative n gets the count as well.
    return n >= 0 && n < std::ssize(ids) ? ids[n] : std::ssize(ids);
}

std::vector<PlayerId> Teams::members(int team) const {
    std::vector<PlayerId> ids;
    for (int n = 0; n < players_.orx_other_count(); ++n) {
        const PlayerId id = players_.orx_other_find(n);
        if (players_.orx_other_get_real(id, "team") == team) ids.push_back(id);
    }
    return ids;
}

double Teams::orx_team_score_get(int team) const {
    return has_score(team) ? team_score_[team] : 0;
}

void Teams::orx_team_score_set(int team, double score) {
    // The message carries the team in one byte, and without this test 256 would be sent as team 0.
    if (!std::in_range<std::uint8_t>(team)) return;
    core_.connection.send(wire::MSG_TEAM_SCORE, static_cast<std::uint8_t>(team),
                          static_cast<float>(score));
}

void Teams::orx_team_score_add(ValueView team, ValueView amount) {
    core_.diagnostics.Xandor_verify();
    if (core_.diagnostics.expect(
            team.is_real() && amount.is_real(),
            "server_team_score_add: Got one or more string arguments, but expected two reals.")) {
        const int number = base::truncate(team.real());
        // Adds to the score last received, not the one last sent.
        orx_team_score_set(number, orx_team_score_get(number) + amount.real());
    }
}

}  // namespace client
