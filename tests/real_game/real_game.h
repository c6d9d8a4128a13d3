// The real game and the real service as two processes, worked through a real window as a player
// would. Each step waits for what it should bring about, and is false if that never shows.
#pragma once

#include <functional>

#include "local_service/service_process.h"
#include "support/desktop.h"

namespace support {

class RealGame {
public:
    TempDir folder;
    Desktop desktop;
    ServiceProcess service{{"--data", folder.path() / "service.db"}};
    std::optional<Process> game;

    /// Until the first frame is on the screen.
    [[nodiscard]] bool launch();
    [[nodiscard]] bool open_login_window();
    [[nodiscard]] bool open_register_window();
    /// Registers as "alice" with the password "secret", until she stands in the world.
    [[nodiscard]] bool register_and_enter();

    /// Does `nudge` again and again until `done` holds.
    [[nodiscard]] static bool eventually(
        const std::function<bool()>& done, const std::function<void()>& nudge = [] {});

private:
    bool has_title_bar_at(base::Vec2 top) const;
};

}  // namespace support
