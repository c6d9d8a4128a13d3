#pragma once

#include "client/client.h"
#include "windows/window.h"

namespace windows {

/// A progress bar for the download of a newer game. The client cannot download, and ends the game
/// with an error box when this window asks it to.
class UpdateWindow final : public Window {
public:
    UpdateWindow(layout::Engine& engine, client::Client& client)
        : Window(wt_update, engine, client.runtime.log), updates_(client.updates) {}

    /// Does nothing unless the service has announced an update.
    void orx_show_update();
    /// Eases the bar toward the progress, and applies the update once the bar is full.
    void advance();

private:
    client::Updates& updates_;
};

}  // namespace windows
