// One run of a game: its rooms, instances, picture and input. Define the object types, then call
// `frame` 60 times a second. A frame is: network and dialog events, alarms, key and mouse events,
// steps in creation order, motion, collisions and leaving the room, animation, draw. A room that
// starts after the steps have begun has its instances step once before it is drawn, blind to the
// frame's presses; a room that such a step enters steps from the next frame on. A restart ends
// the run; the owner then makes a new runtime on the same devices, so nothing needs a reset.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/devices.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/ground.h"
#include "platform/input.h"
#include "platform/options.h"
#include "platform/pacer.h"
#include "platform/random.h"
#include "platform/rooms.h"
#include "platform/sounds.h"
#include "platform/sprites.h"
#include "platform/stage.h"
#include "platform/still_picture.h"

namespace platform {

enum class RunState { running, ended, restart };

class Runtime : base::Pinned {
public:
    /// The assets hold at least one room, and outlive the runtime.
    Runtime(const Devices& devices, const Assets& assets, Options launch_options);
    ~Runtime();

    const Options options;
    const Clock& clock;
    Log& log;
    Network& network;
    Random random;
    Sounds sounds;
    Sprites sprites;
    Fonts fonts;
    Canvas canvas;
    Display display;
    StillPicture still_picture;
    Input input;

private:
    std::unique_ptr<DialogHost> window_dialogs_;

public:
    Dialogs dialogs;
    Rooms rooms;
    Stage stage;

    /// Enters the first room. Throws `base::FileError` for a room that names an unknown object.
    void start();
    /// Starts first, if that is still to do. Once the run is over it does nothing.
    RunState frame();

    RunState state() const { return state_; }
    /// 1 in the first frame; what the start runs is in frame 0.
    std::int64_t frame_number() const { return frame_number_; }
    /// The text of the error box that ended the run.
    const std::optional<std::string>& fatal_error() const { return fatal_error_; }

    /// Both take effect after the current event, and run the room-end and game-end events.
    void end_game() { wanted_state_ = RunState::ended; }
    void restart_game() { wanted_state_ = RunState::restart; }

    /// While the socket lives, the listener's instances get `on_network` in each frame that finds
    /// it readable.
    void watch(std::weak_ptr<Socket> socket, ObjectId listener);

    /// What the room shows from its next entry on: the views set for it, else those of its map.
    Views views_of(RoomId id) const;

private:
    struct Watch {
        std::weak_ptr<Socket> socket;
        ObjectId listener;
    };

    /// Runs `work` and sees to the end of the run, however that comes about.
    void guarded(void (Runtime::*work)());

    /// Runs an event on the first `count` instances, with a room change after any that asks.
    void broadcast(std::size_t count, auto&& event);
    bool is_running() const { return wanted_state_ == RunState::running; }
    /// Carries out the room change that the last event asked for.
    void settle();

    /// On the instances there now, in creation order.
    void run_on_all(void (Instance::*event)());
    void enter_first_room();
    void leave_room();
    void enter_room(RoomId id);
    /// Null for a persistent object that is there already.
    Instance* place(const Placement& placement);

    void run_frame();
    void poll_window();
    void deliver_network();
    void deliver_answers();
    void run_alarms(std::size_t count);
    void run_input_events(std::size_t count);
    /// Once each, what a room's start made after this frame's steps began.
    void step_newcomers();
    void move();
    void collide();
    void animate();
    void draw();
    void follow_with_views();
    void draw_layers(void (Instance::*event)(Canvas&));

    Window& window_;
    Ground ground_;
    std::vector<Watch> watches_;
    std::vector<Layer> layers_;
    /// Whether a room that starts now owes its instances a step in this frame.
    bool owes_steps_ = false;
    std::vector<InstanceId> newcomers_;
    bool started_ = false;
    std::int64_t frame_number_ = 0;
    RunState state_ = RunState::running;
    RunState wanted_state_ = RunState::running;
    std::optional<std::string> fatal_error_;
};

}  // namespace platform
