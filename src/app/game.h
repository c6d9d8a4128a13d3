// The whole game, put together: the one place that knows every part. A restart throws all parts
// away and makes new ones on the same devices, so none of them needs a way to be reset.
#pragma once

#include <memory>

#include "base/settings.h"
#include "world/world.h"

namespace app {

class Game : base::Pinned {
public:
    /// The devices and the assets outlive the game.
    Game(const platform::Devices& devices, const platform::Assets& assets,
         platform::Options options, base::Settings settings);
    ~Game();

    /// False once the game has ended.
    bool frame();

    /// Of the current run: a restart replaces it, and its runtime and client with it.
    world::World& world();

private:
    struct Run;

    platform::Devices devices_;
    const platform::Assets& assets_;
    platform::Options options_;
    base::Settings settings_;
    std::unique_ptr<Run> run_;
};

}  // namespace app
