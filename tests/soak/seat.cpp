/*
 * Takes one player through playing, leaving and returning. While there is a game, each call of
 * act() either lets the bot play or, by a rare draw, ends the visit; while there is none, it
 * counts down to the return. The setup outlives each game and is used for the next one. What the
 * player owned after quitting is kept until the return, where it must be the same.
 */
#include "soak/seat.h"

#include <gmock/gmock.h>

#include "games/loot.h"

namespace soak {
namespace {

using platform::frames_per_second;
using testing::IsEmpty;

// One chance in this many frames of leaving, which makes a visit last 90 seconds on average.
constexpr int mean_stay = 90 * frames_per_second;
constexpr int stuck_after = 300 * frames_per_second;

std::vector<double> belongings_of(games::GameRig& game) {
    const world::CharacterSheet& sheet = game.sheet();
    std::vector<double> values{static_cast<double>(sheet.character),
                               sheet.lvl,
                               sheet.expr,
                               sheet.pow,
                               sheet.up_points,
                               sheet.health_pots};
    for (const inventory::Slot& slot : games::inventory_of(game).slots) {
        values.push_back(slot.item_stack);
    }
    return values;
}

}  // namespace

Seat::Seat(games::Party& party, const Profile& profile, Crowd& crowd)
    : party_(party), profile_(profile), crowd_(crowd) {
    setup_.seed = crowd.random.integer(0, 1'000'000'000);
    setup_.options.debug = profile.debug;
    if (profile.touch) setup_ = games::touch(setup_);
    // Touch and delay each build on the setup so far, so a profile can have both.
    if (profile.max_delay > 0) setup_ = party.on_slow_link(profile.max_delay, setup_);
    game_ = &party.join(std::string(profile.name), setup_);
    if (profile.admin) party.service.set_admin(profile.name);

    // A new character shoots once in five seconds, which would make for a quiet hour.
    game_->sheet().bspeed = 14;
    game_->sheet().pow = 30;
    game_->sheet().intelligence = 15;
    bot_.emplace(*game_, profile.pad, crowd);
}

void Seat::act() {
    if (!game_) {
        // The count is at least 1 when a player leaves, so it reaches 0 exactly once.
        if (--frames_away_ == 0) come_back();
    } else if (profile_.comes_and_goes && crowd_.random.integer(1, mean_stay) == 1) {
        leave();
    } else {
        bot_->act();
        EXPECT_NE(bot_->frames_in_room(), stuck_after) << profile_.name << " cannot leave the room";
    }
}

void Seat::leave() {
    // The last complaints must be collected now, as the game is about to go. The bot goes before
    // the game because it holds a reference to it.
    check_devices();
    bot_.reset();
    // Without this, a return after a kill would be compared with what was owned at some earlier
    // quit.
    belongings_.reset();
    const bool quits = crowd_.random.real() < 0.5;
    if (quits) {
        game_->quit();
        belongings_ = belongings_of(*game_);
    }
    ++crowd_.tally[quits ? "logouts" : "killed games"];
    party_.kill(*std::exchange(game_, nullptr));
    // With a delay of 20 the player stays away for at least 21 frames.
    frames_away_ = profile_.max_delay + crowd_.random.integer(1, 10 * frames_per_second);
}

void Seat::come_back() {
    // The next game gets a seed of its own, yet one that the run's seed still determines.
    ++setup_.seed;
    game_ = &party_.start(std::string(profile_.name), setup_);
    game_->log_in();
    if (belongings_) {
        EXPECT_EQ(belongings_of(*game_), *belongings_) << profile_.name;
    }
    bot_.emplace(*game_, profile_.pad, crowd_);
}

void Seat::check_devices() {
    if (!game_) return;
    EXPECT_THAT(game_->dialogs.take_errors(), IsEmpty()) << profile_.name;
    EXPECT_THAT(std::exchange(game_->log.warnings, {}), IsEmpty()) << profile_.name;
    crowd_.tally["chat prompts"] += static_cast<int>(
        std::ranges::count(game_->dialogs.prompts, "Message", &platform::Dialog::text));
    game_->dialogs.prompts.clear();
    game_->dialogs.messages.clear();
    // A fresh vector gives the memory back, where clear() would keep the capacity and let it count
    // in the heap gauge.
    game_->log.lines = std::vector<std::string>();
    game_->speaker.calls.clear();
}

}  // namespace soak
