// The whole game on a rig, with shortcuts to what a test looks at and hands that can walk.
#pragma once

#include "app/game.h"
#include "support/rig.h"
#include "windows/window_set.h"

namespace games {

/// A setup for the touch build.
support::RigSetup touch(support::RigSetup setup = {});

class GameRig : public support::Rig {
public:
    /// The assets outlive the rig.
    explicit GameRig(const support::RigSetup& setup = {},
                     const platform::Assets& assets = support::game_assets());

    // A restart replaces all of these.
    world::World& world() { return game_.world(); }
    platform::Runtime& current_runtime() override { return world().runtime; }
    platform::Stage& stage() { return current_runtime().stage; }
    client::Client& client() { return world().client; }
    world::CharacterSheet& sheet() { return world().sheet; }

    platform::RoomId room() { return current_runtime().rooms.current(); }
    int count(platform::ObjectId object) { return stage().count(object); }
    /// The oldest instance of the object. Throws when there is none.
    template <class T = platform::Instance>
    T& the(platform::ObjectId object) {
        return dynamic_cast<T&>(oldest(object));
    }
    platform::Instance& player() { return the(world::Object::player); }

    /// Winds the loading strip on, and runs until the title room's buttons are there.
    void skip_loading();
    /// Puts the player there without the walk, and runs a frame. Staying in the room restarts it.
    void teleport(platform::RoomId room, base::Vec2 position);
    /// Walks around the obstacles with W, A, S and D until the player is there or in another room.
    /// False when there is no way.
    [[nodiscard]] bool walk_to(base::Vec2 goal);
    /// Closes the window, as a player who quits does.
    void quit();

protected:
    void run_frame() override;

private:
    platform::Instance& oldest(platform::ObjectId object);

    app::Game game_;
};

}  // namespace games
