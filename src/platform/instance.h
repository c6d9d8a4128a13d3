// Something in a room. A game derives from `Instance`, overrides the events it cares for and
// registers the class as an `ObjectType`. Keep an `InstanceId`, not a pointer, across frames: a
// removed instance is gone from every query at once, though its memory lasts until the frame ends.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/pinned.h"
#include "platform/assets.h"
#include "platform/ids.h"
#include "platform/keys.h"

namespace platform {

class Canvas;
class Instance;
class Runtime;

struct ObjectType {
    ObjectId id = ObjectId::none;
    /// What rooms call it.
    std::string name;
    /// Queries and collision rules that name the parent include this type. Nothing else is
    /// inherited: behaviour comes from the C++ base class.
    ObjectId parent = ObjectId::none;
    SpriteId sprite = SpriteId::none;
    /// Higher is further back, in both passes.
    double depth = 0;
    bool visible = true;
    /// Outlives its room. A room does not place a second one.
    bool persistent = false;
    /// Whatever collides with it is first put back where it began the frame.
    bool solid = false;
    /// The types for which `on_collision` runs.
    std::vector<ObjectId> collides_with;
    /// Left empty, the type has no behaviour.
    std::function<std::unique_ptr<Instance>()> make;
};

/// Constructs a T, noting whether it keeps the default draw event: only then does its picture
/// follow from its fields, so that it may be drawn once and kept while they stay as they are.
template <class T, class... Args>
std::unique_ptr<Instance> make_instance(Args&&... args);

/// An `ObjectType::make` that constructs a T from references to things that outlive the type.
template <class T, class... Args>
std::function<std::unique_ptr<Instance>()> maker(Args&... args) {
    return [&args...] { return make_instance<T>(args...); };
}

/// What the default draw event draws of an instance.
struct Look {
    const Sprite* sprite = nullptr;
    /// Of the frame, in the strip.
    Rect source;
    Vec2 position;
    Vec2 scale;
    double angle = 0;
    Colour blend;
    double alpha = 0;

    friend bool operator==(const Look&, const Look&) = default;
};

class Instance : base::Pinned {
public:
    static constexpr int alarm_count = 12;

    virtual ~Instance() = default;

    Vec2 position;
    double depth = 0;
    bool visible = true;
    SpriteId sprite_index = SpriteId::none;
    double image_index = 0;
    /// In frames of the sprite per frame of the game.
    double image_speed = 1;
    Vec2 image_scale{1, 1};
    double image_angle = 0;
    double image_alpha = 1;
    Colour image_blend = base::white;
    /// A collision box, relative to the position, in place of the sprite's.
    std::optional<Rect> mask;

    /// These, like the fields above, are set after construction: start in `on_create`.
    InstanceId id() const { return id_; }
    const ObjectType& type() const { return *type_; }
    Runtime& runtime() const { return *runtime_; }

    ObjectId object() const { return type_->id; }
    /// Whether its type is `object` or descends from it.
    bool is(ObjectId object) const;
    /// Neither removed nor deactivated.
    bool exists() const { return alive_ && active_; }
    Vec2 start_position() const { return start_position_; }

    /// In pixels a frame. Speed with direction, and velocity, are two views of one motion.
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    Vec2 velocity() const { return velocity_; }
    void set_speed(double speed);
    void set_direction(double direction);
    void set_velocity(Vec2 velocity);
    void move_toward(Vec2 point, double speed);
    /// Turns back along each axis on which the next move would meet a solid.
    void bounce();

    /// `on_alarm` runs that many frames from now; 0 or less stops the alarm.
    void set_alarm(int number, int frames);

    /// In the room, around the scaled and turned box. Without sprite or mask it is the empty
    /// rectangle at the position, and collides with nothing.
    Rect box() const;

    /// Runs `on_destroy` at once, and only once. The event under way goes on to its end.
    void destroy();
    void draw_self(Canvas& canvas) const;

    virtual void on_create() {}
    virtual void on_destroy() {}

    // The events of a frame, in their order.
    virtual void on_network() {}
    virtual void on_prompt_answer(std::string_view /*answer*/) {}
    virtual void on_alarm(int /*number*/) {}
    virtual void on_key_held(Key) {}
    virtual void on_key_pressed(Key) {}
    virtual void on_key_released(Key) {}
    /// With the pointer inside its box, visible or not.
    virtual void on_left_pressed() {}
    virtual void on_left_released() {}
    virtual void on_global_left_released() {}
    virtual void on_step() {}
    /// In every frame in which the boxes overlap.
    virtual void on_collision(Instance& /*other*/) {}
    /// In every frame in which its box lies wholly outside the room.
    virtual void on_outside_room() {}
    virtual void on_animation_end() {}
    /// Both only while it is visible.
    virtual void on_draw(Canvas& canvas) { draw_self(canvas); }
    virtual void on_draw_overlay(Canvas&) {}

    virtual void on_user_event(int /*number*/) {}
    /// On every instance in the room, persistent ones too, once all that the room placed have
    /// started.
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_game_end() {}

private:
    friend class Runtime;
    friend class Stage;
    friend class StillPicture;
    template <class T, class... Args>
    friend std::unique_ptr<Instance> make_instance(Args&&... args);

    Runtime* runtime_ = nullptr;
    const ObjectType* type_ = nullptr;
    InstanceId id_ = InstanceId::none;
    bool alive_ = true;
    bool active_ = true;
    bool destroying_ = false;
    Vec2 start_position_;
    Vec2 previous_position_;
    double speed_ = 0;
    double direction_ = 0;
    Vec2 velocity_;
    bool any_alarm_ = false;
    std::array<int, alarm_count> alarms_{};
    /// False where `on_outside_room` does nothing, so that its box need not be worked out.
    bool minds_outside_room_ = true;

    // Kept by the still picture.
    bool draws_by_default_ = false;
    Look last_look_;
    /// Frames in a row in which it looked as before.
    int still_frames_ = 0;
    /// The number of the picture it is in, or was kept out of.
    int baked_in_ = 0;
    int kept_out_of_ = 0;
    Look baked_look_;
    /// Where its draw event last drew, in the room.
    Rect drawn_area_;
};

template <class T, class... Args>
std::unique_ptr<Instance> make_instance(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    Instance& instance = *made;
    // An override that cannot be named from here is an override all the same.
    if constexpr (requires { &T::on_draw; }) {
        instance.draws_by_default_ =
            std::is_same_v<decltype(&T::on_draw), void (Instance::*)(Canvas&)>;
    }
    if constexpr (requires { &T::on_outside_room; }) {
        instance.minds_outside_room_ =
            !std::is_same_v<decltype(&T::on_outside_room), void (Instance::*)()>;
    }
    return made;
}

}  // namespace platform
