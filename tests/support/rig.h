// A machine for tests: fake devices around the real renderer and real sockets, and hands to work
// its keyboard and pointer. An error box or a warning that the test did not take fails it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/runtime.h"
#include "support/fakes.h"

namespace support {

struct RigSetup {
    platform::Options options;
    /// Off, the draw events still run but leave no pixels, which is much faster.
    bool pixels = false;
    /// Off, the window is taken to lose what was presented, as a GPU's does, so that the frame is
    /// drawn in a surface of its own and copied into the window.
    bool window_keeps_frames = true;
    /// On, dialogs are drawn in the window and answered by input instead of by the script.
    bool window_dialogs = false;
    /// Null uses real sockets.
    platform::Network* network = nullptr;
    std::uint64_t seed = 1;
    /// On the touch platform the window has a tablet's size instead, and is the display.
    base::Size display{1920, 1080};
};

RigSetup with_network(RigSetup setup, platform::Network& network);

/// Whatever runs on a rig derives from this and says what a frame and the runtime are.
class Rig : base::Pinned {
public:
    explicit Rig(const RigSetup& setup);
    virtual ~Rig();

    ManualClock clock;
    RecordingLog log;
    RecordingSpeaker speaker;
    ScriptedWindow window;
    ScriptedDialogs dialogs;

    platform::Devices devices();
    virtual platform::Runtime& current_runtime() = 0;

    /// Each frame moves the clock on by a sixtieth of a second.
    void run(int frames = 1);
    /// False when `done` still doesn't hold after `limit` frames.
    [[nodiscard]] bool run_until(const std::function<bool()>& done, int limit = 600);

    // These take effect in the next frame that is run.
    void press(platform::Key key);
    void release(platform::Key key);
    void point_at(base::Vec2 room_point, int pointer = 0);
    void point_at_overlay(base::Vec2 overlay_point, int pointer = 0);
    void press_button(int pointer = 0);
    void release_button(int pointer = 0);
    void turn_wheel(int notches);

    // These run a frame with the key or button down, then one with it up.
    void tap(platform::Key key);
    void click(base::Vec2 room_point);
    void click_overlay(base::Vec2 overlay_point);
    /// Character by character, each with its key.
    void type(std::string_view text);

    /// What the window shows; needs `pixels`.
    platform::Image screenshot();
    /// Each picture presented from here on, with `pixels`.
    void keep_presented() { presented_ = std::vector<platform::Image>(); }
    std::vector<platform::Image> take_presented() { return std::exchange(presented_, {}).value(); }
    /// Saves the screenshot at `picture_path(name)`.
    void save_picture(std::string_view name);

protected:
    virtual void run_frame() = 0;

private:
    void send(platform::PointerEvent::Action action, int pointer);
    void click();

    class WindowRenderer;

    RigSetup setup_;
    std::optional<std::vector<platform::Image>> presented_;
    std::unique_ptr<platform::Renderer> renderer_;
    std::unique_ptr<platform::Network> tcp_;
    std::array<base::Vec2, platform::Input::max_pointers> pointers_;
};

/// The bounds of all that is not black.
base::Rect inked(const platform::Image& image);

/// Assets with no art and one empty room, to which a test adds what it needs.
platform::Assets bare_assets(base::Size room_size = {960, 540});
/// Adds a sprite of one colour, with its origin in the middle and all of it for a box.
void add_block(platform::Assets& assets, platform::SpriteId id, base::Size size,
               base::Colour colour = base::white, int frames = 1);
/// The game's own assets, loaded once.
const platform::Assets& game_assets();

/// A bare runtime on a rig. It starts with its first frame, so define types before that.
class RuntimeRig : public Rig {
public:
    explicit RuntimeRig(const RigSetup& setup = {}, platform::Assets content = bare_assets());

    const platform::Assets assets;
    platform::Runtime runtime;

    /// Run in each frame by a persistent instance of the type `script_object`, named "script".
    std::function<void()> on_step;
    std::function<void(platform::Canvas&)> on_draw;
    std::function<void(platform::Canvas&)> on_draw_overlay;
    static constexpr platform::ObjectId script_object{999};

    platform::Runtime& current_runtime() override { return runtime; }

protected:
    void run_frame() override;
};

}  // namespace support
