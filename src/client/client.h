// The game's one link to the multiplayer service. A persistent controller object drives it: it
// calls `orx_init` and `orx_settings` when it is created, and `orx_network`, `orx_step`,
// `on_room_start`, `orx_draw` and `orx_logout` in its network, step, room-start, draw and game-end
// events. All else is on the members.
#pragma once

#include "client/accounts.h"
#include "client/achievements.h"
#include "client/chat.h"
#include "client/data_blocks.h"
#include "client/friends.h"
#include "client/globals.h"
#include "client/highscores.h"
#include "client/instance_sync.h"
#include "client/peers.h"
#include "client/service_info.h"
#include "client/sessions.h"
#include "client/storage.h"
#include "client/teams.h"
#include "client/updates.h"

namespace client {

class Client : public Core {
public:
    /// The host and port of the runtime's options stand over the settings.
    Client(platform::Runtime& game_runtime, base::Settings service_settings);

    Reports reports{*this};
    Smoothing smoothing{runtime.clock};
    Self self{*this};
    Globals globals{*this};
    Players players{*this, smoothing};
    Figures figures{*this, self, players, reports};
    InstanceSync instances{*this, self, smoothing};
    Accounts accounts{*this, self, figures, reports};
    Storage storage{*this};
    Chat chat{*this, self, players, figures};
    Highscores highscores{*this, self};
    Achievements achievements{*this, reports};
    Statistics statistics{*this};
    DataBlocks blocks{*this};
    Friends friends{*this, reports};
    Teams teams{*this, self, players};
    Sessions sessions{*this};
    Versus versus{*this, players, instances};
    Peers peers{*this};
    Updates updates{*this};
    ServiceInfo service{*this};

    /// Ends the game unless the controller is persistent.
    void orx_init(platform::ObjectId controller);
    /// Connects if need be, and reports the version. It may be called again. The objects count
    /// only if both are given; their classes derive from `Figure` and `OtherFigure`.
    void orx_settings(bool simple_mode, double version,
                      platform::ObjectId player = platform::ObjectId::none,
                      platform::ObjectId other_player = platform::ObjectId::none);

    void orx_network() { connection.orx_network(); }
    void orx_step();
    /// A room that begins after this frame's step is drawn in the same frame: the figures are
    /// placed again for it.
    void on_room_start();
    /// The chat box, then the windows.
    void orx_draw();
    void orx_logout() { accounts.orx_logout(); }

    void orx_optimize_variables(ValueView sync_sprite, ValueView sync_image_index);
    void orx_optimize_enable_speed_polyfill(bool on) { setup.enable_speed_polyfill = on; }
    /// Of the chat box; the windows are drawn either way.
    void orx_draw_toggle(bool on) { setup.draw_enabled = on; }

    /// Runs a `script::Plain` in the next step in which the client is logged in.
    void Xandor_script_push(int script) { socket_script_queue_.push_back(script); }

private:
    void Xandor_step(platform::RoomId room);

    std::vector<int> socket_script_queue_;
};

}  // namespace client
