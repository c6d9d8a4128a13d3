// The four classes' attacks and skills. Costs are tested against the total mana and taken from the
// base, which equipment may thus let fall below 0. An open panel stops them all, and R casts
// nothing while a chat line is being typed.
#pragma once

#include "world/world.h"

namespace world {

class Attacks {
public:
    /// The figure's direction is the aim.
    Attacks(World& world, const platform::Instance& figure) : world_(world), figure_(figure) {}

    void step();

    /// In pixels a frame; the paladin's skill raises it for a while.
    double walking_speed() const { return speed_duration_ > 0 ? increase_spd : spd; }
    /// What is left of the wait for the next shot, from 1 down to 0.
    double countdown() const { return aspd_ / maspd; }

private:
    static constexpr double spd = 5;
    static constexpr double increase_spd = 7;
    static constexpr double maspd = 300;

    bool attack_held() const;
    void attack();
    void speed_up();
    void wear_off_speed_up();
    void fire_bolt();
    void great_wall();
    /// False, and nothing spent, when there is too little.
    bool spend_mana(double cost);

    World& world_;
    const platform::Instance& figure_;
    /// Runs down only while the attack is held.
    double aspd_ = maspd;
    int speed_duration_ = 0;
};

}  // namespace world
