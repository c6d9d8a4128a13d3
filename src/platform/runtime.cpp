/*
 * Drives the game from launch to its last events. `start` checks the rooms and enters the first;
 * `frame` makes sure of that and then runs one frame. Both work through `guarded`, which catches
 * the end of the game wherever it is thrown and closes it down once. Room changes are only noted
 * in `rooms.next_` while events run; `settle` carries them out by leaving the old room and
 * entering the new one.
 */
#include "platform/runtime.h"

#include <utility>

#include "base/file.h"
#include "platform/window_dialogs.h"

namespace platform {

// Members are initialised in the order the class declares them, and many take earlier ones:
// `fonts` needs `sprites`, `input` needs `options` and `display`, and `dialogs` refers to
// `*window_dialogs_` when the devices bring none. Moving a declaration can hand out a member that
// is not yet built. Without a single room, `at(0)` throws.
Runtime::Runtime(const Devices& devices, const Assets& assets, Options launch_options)
    : options(std::move(launch_options)),
      clock(devices.clock),
      log(devices.log),
      network(devices.network),
      random(devices.seed, devices.clock),
      sounds(assets, devices.speaker),
      sprites(assets),
      fonts(assets, sprites),
      canvas(devices.renderer, sprites, fonts),
      display(devices.window, devices.renderer, canvas, assets.rooms.at(0).size),
      input(display, options.platform_type == PlatformType::desktop ||
                         options.platform_type == PlatformType::other),
      window_dialogs_(devices.dialogs ? nullptr
                                      : std::make_unique<WindowDialogs>(devices, fonts, canvas,
                                                                        display, input)),
      dialogs(devices.dialogs ? *devices.dialogs : *window_dialogs_),
      rooms(assets),
      stage(*this),
      window_(devices.window) {}

Runtime::~Runtime() = default;

void Runtime::start() {
    // `frame` calls this each time, so only the first call may go on.
    if (std::exchange(started_, true)) return;
    for (const Room& room : rooms.rooms_) {
        const auto check = [&](const std::string& name) {
            // A wrong name fails here at launch, for all rooms at once; `place` later dereferences
            // the type without asking.
            if (!stage.type(name)) throw base::FileError(room.file, "no object is named " + name);
        };
        if (!room.follow.empty()) check(room.follow);
        for (const Placement& placement : room.placements) check(placement.object);
    }
    guarded(&Runtime::enter_first_room);
}

RunState Runtime::frame() {
    start();
    guarded(&Runtime::run_frame);
    return state_;
}

// The weak pointer leaves the socket's lifetime to its owner: watching does not keep it open.
void Runtime::watch(std::weak_ptr<Socket> socket, ObjectId listener) {
    watches_.push_back({std::move(socket), listener});
}

// Runs `work` while the game runs. If the game is to stop afterwards, it sends the last events,
// silences the sounds and only then makes `wanted_state_` the state, after which further calls do
// nothing.
void Runtime::guarded(void (Runtime::*work)()) {
    const auto attempt = [this](auto&& action) {
        try {
            action();
        } catch (const GameEnded& end) {
            // The first error is kept, as later ones may come from the closing events themselves.
            if (!fatal_error_) fatal_error_ = end.error;
            // An error box or a closed window overrules a restart that was already asked for.
            wanted_state_ = RunState::ended;
        }
    };
    if (state_ != RunState::running) return;
    attempt([&] { (this->*work)(); });
    if (is_running()) return;

    // Nothing that one instance does here keeps the others from their last events.
    for (const auto event : {&Instance::on_room_end, &Instance::on_game_end}) {
        // The size is read anew each turn, so instances added by these events get theirs too.
        for (std::size_t i = 0; i < stage.instances_.size(); ++i) {
            Instance& instance = *stage.instances_[i];
            if (instance.exists()) attempt([&] { stage.run(instance, std::mem_fn(event)); });
        }
    }
    sounds.stop_all();
    state_ = wanted_state_;
}

void Runtime::settle() {
    while (rooms.next_ && is_running()) {
        // The request is cleared before it is acted on, so one made meanwhile survives for the
        // next turn. If leaving for room 2 asks for room 3, room 2 is entered and then left for 3.
        const RoomId next = *std::exchange(rooms.next_, std::nullopt);
        leave_room();
        enter_room(next);
    }
}

void Runtime::enter_first_room() {
    enter_room(RoomId::first);
    settle();
}

void Runtime::run_on_all(void (Instance::*event)()) {
    // The end is fixed beforehand, so instances added by the event are not visited. Going by index
    // allows the list to grow meanwhile, but it must not shrink.
    for (std::size_t i = 0, end = stage.instances_.size(); i < end; ++i) {
        Instance& instance = *stage.instances_[i];
        if (instance.exists()) stage.run(instance, std::mem_fn(event));
    }
}

void Runtime::leave_room() {
    run_on_all(&Instance::on_room_end);
    for (const auto& instance : stage.instances_) {
        if (!instance->type().persistent) stage.remove(*instance);
        // Nothing may be put back to where it stood in another room.
        instance->previous_position_ = instance->position;
    }
}

void Runtime::enter_room(RoomId id) {
    // Whatever stands before this index was carried over from the previous room.
    const std::size_t first_new = stage.instances_.size();
    // Must come before `rooms.room()` is used below, which looks up the current room.
    rooms.current_ = id;
    display.enter_room(rooms.room().size, views_of(id));

    // All stand before any is started, so that what starts early already finds the walls.
    std::vector<Instance*> placed;
    for (const Placement& placement : rooms.room().placements) {
        if (Instance* instance = place(placement)) placed.push_back(instance);
    }
    for (Instance* instance : placed) {
        // Starting an earlier one may have ended this one.
        if (instance->alive_) stage.start(*instance);
    }
    // A room entered during the steps is drawn without waiting for the next frame's following, and
    // what takes its place by the view at room start finds the view that will be drawn.
    follow_with_views();
    run_on_all(&Instance::on_room_start);
    if (!owes_steps_) return;
    // Goes through the list rather than `placed`, to include what the start and room-start events
    // added.
    for (std::size_t i = first_new; i < stage.instances_.size(); ++i) {
        newcomers_.push_back(stage.instances_[i]->id());
    }
}

// Views set through `set_views` win over the map's. Otherwise the first view covers the display's
// surface and follows the room's chosen type, or, with none to follow, spans the whole room with
// views disabled.
Views Runtime::views_of(RoomId id) const {
    if (const auto& chosen = rooms.views_[to_number(id)]) return *chosen;
    const Room& room = *rooms.find(id);
    const ObjectType* followed = stage.type(room.follow);
    const Rect area = Rect::at({}, (followed ? display.surface_size() : room.size).vec());
    Views views{.enabled = followed != nullptr};
    views.list[0] = {true, area, area, followed ? followed->id : ObjectId::none};
    return views;
}

Instance* Runtime::place(const Placement& placement) {
    const ObjectType& type = *stage.type(placement.object);
    // A persistent instance may have come along from another room, and placing it again on each
    // visit would double it.
    if (type.persistent && std::ranges::any_of(stage.members(type.id), &Instance::alive_)) {
        return nullptr;
    }
    Instance& instance = stage.add(type, placement.position);
    // What the placement states replaces what the new instance got from `stage.add`; the rest
    // stays.
    if (placement.sprite != SpriteId::none) instance.sprite_index = placement.sprite;
    if (placement.mask) instance.mask = placement.mask;
    if (placement.mirrored) instance.image_scale.x = -1;
    return &instance;
}

}  // namespace platform
