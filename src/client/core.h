// What every concern of the client stands on. A concern registers its message and action handlers
// here when it is constructed, and keeps them to itself.
#pragma once

#include "client/callbacks.h"
#include "client/connection.h"
#include "client/windows.h"

namespace client {

/// What the game has told the client about itself.
struct Setup {
    /// The client publishes the player object, and places the figures and the synced copies.
    bool simple_mode = true;
    platform::ObjectId obj_player = platform::ObjectId::none;
    platform::ObjectId obj_other_player = platform::ObjectId::none;
    bool sync_sprite = true;
    bool sync_imageindex = false;
    /// An instance that is moved without a speed is published with the speed it seems to have.
    bool enable_speed_polyfill = true;
    bool draw_enabled = true;
};

struct Core : base::Pinned {
    Core(platform::Runtime& game_runtime, base::Settings service_settings)
        : runtime(game_runtime), settings(std::move(service_settings)) {}

    platform::Runtime& runtime;
    const base::Settings settings;
    Setup setup;
    Diagnostics diagnostics{runtime};
    Scripts scripts;
    Callbacks callbacks{scripts, diagnostics};
    Actions actions{diagnostics};
    Connection connection{runtime, settings, diagnostics, actions};
    /// Null until they are connected; the client works without.
    Windows* windows = nullptr;
    /// On this, the concerns forget what they knew through the login.
    Signal logged_out;

    /// The room that this client says it is in.
    platform::RoomId current_room() const {
        return callbacks.script_room ? callbacks.script_room() : runtime.rooms.current();
    }
};

}  // namespace client
