#pragma once

#include <memory>
#include <string>

#include "platform/devices.h"
#include "platform/options.h"

namespace platform {

/// The window of the touch platform, which is also its display.
inline constexpr Size tablet_size{1224, 752};

/// The real devices: a window, drawn through the GPU where there is one, with sound, sockets, the
/// clock and a log on standard error. SIGINT and SIGTERM close the window.
class Machine : base::Pinned {
public:
    /// Throws `std::runtime_error` when there is no display.
    Machine(const std::string& title, Size window_size, const Options& options);
    ~Machine();

    Devices devices();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The software renderer, drawing into memory: real pixels without a display. Its window is as
/// large as `window` says at each moment.
std::unique_ptr<Renderer> make_offscreen_renderer(const Window& window);

}  // namespace platform
