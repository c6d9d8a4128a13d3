// Everything outside the program, behind narrow interfaces. The real devices come from `Machine`;
// tests bring a manual clock, scripted input and recording fakes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "base/pinned.h"
#include "platform/events.h"
#include "platform/network.h"
#include "platform/renderer.h"

namespace platform {

class DialogHost;

class Clock : base::Pinned {
public:
    virtual ~Clock() = default;

    /// Since the program started.
    virtual std::int64_t microseconds() const = 0;
    std::int64_t milliseconds() const { return microseconds() / 1000; }

    virtual void sleep_until(std::int64_t microseconds) = 0;
};

class Log : base::Pinned {
public:
    virtual ~Log() = default;

    /// One line of debug output. Callers decide whether a line is for debug runs only.
    virtual void debug(std::string_view line) = 0;
    /// Something that should not happen, though the game can go on.
    virtual void warning(std::string_view line) = 0;
};

class Speaker : base::Pinned {
public:
    virtual ~Speaker() = default;

    virtual void play(const std::filesystem::path& sound, bool loop) = 0;
    virtual void stop(const std::filesystem::path& sound) = 0;
    virtual void stop_all() = 0;
};

class Window : base::Pinned {
public:
    virtual ~Window() = default;

    virtual std::optional<Event> poll() = 0;

    virtual Size display_size() const = 0;
    virtual Size size() const = 0;
    /// A wish: a tablet's window, or a maximised one, keeps its size.
    virtual void resize(Size size) = 0;
    virtual void centre() = 0;
    virtual void show_cursor(bool shown) = 0;
};

/// The devices outlive every runtime that uses them.
struct Devices {
    Window& window;
    Renderer& renderer;
    Clock& clock;
    Speaker& speaker;
    Network& network;
    Log& log;
    /// Null has the runtime draw its dialogs in the window.
    DialogHost* dialogs = nullptr;
    std::uint64_t seed = 0;
};

}  // namespace platform
