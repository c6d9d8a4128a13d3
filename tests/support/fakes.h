// Devices that a test controls and inspects.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/devices.h"
#include "platform/dialogs.h"

namespace support {

class ManualClock final : public platform::Clock {
public:
    std::int64_t now = 0;

    std::int64_t microseconds() const override { return now; }
    void sleep_until(std::int64_t time) override { now = std::max(now, time); }
};

class RecordingLog final : public platform::Log {
public:
    std::vector<std::string> lines;
    std::vector<std::string> warnings;

    void debug(std::string_view line) override { lines.emplace_back(line); }
    void warning(std::string_view line) override { warnings.emplace_back(line); }
};

/// Notes "play NAME", "loop NAME", "stop NAME" and "stop all", with the file's bare name.
class RecordingSpeaker final : public platform::Speaker {
public:
    std::vector<std::string> calls;

    void play(const std::filesystem::path& sound, bool loop) override {
        calls.push_back((loop ? "loop " : "play ") + sound.stem().string());
    }
    void stop(const std::filesystem::path& sound) override {
        calls.push_back("stop " + sound.stem().string());
    }
    void stop_all() override { calls.emplace_back("stop all"); }
};

class ScriptedWindow final : public platform::Window {
public:
    std::deque<platform::Event> events;
    base::Size display{1920, 1080};
    base::Size extent{960, 540};
    bool resizable = true;
    bool cursor_shown = true;
    int resizes = 0;
    int centrings = 0;

    std::optional<platform::Event> poll() override;
    base::Size display_size() const override { return display; }
    base::Size size() const override { return extent; }
    void resize(base::Size size) override;
    void centre() override { ++centrings; }
    void show_cursor(bool shown) override { cursor_shown = shown; }
};

/// Answers every dialog at once: a prompt with the next of `answers`, or else its default.
class ScriptedDialogs final : public platform::DialogHost {
public:
    std::deque<std::string> answers;
    std::vector<std::string> messages;
    std::vector<platform::Dialog> prompts;

    /// The texts of the error boxes, fatal ones too, since the last call.
    std::vector<std::string> take_errors() { return std::exchange(errors_, {}); }

    std::string run(const platform::Dialog& dialog) override;
    void open(const platform::Dialog& dialog) override { pending_.push_back(run(dialog)); }
    std::optional<std::string> take_answer() override;

private:
    std::vector<std::string> errors_;
    std::deque<std::string> pending_;
};

/// Draws nothing, for runs in which the draw events matter and the pixels don't.
std::unique_ptr<platform::Renderer> make_blind_renderer();

}  // namespace support
