// What stands about in the rooms and does nothing: houses and trees, rocks, warps and signposts.
#include "world/definitions.h"
#include "world/drawing.h"
#include "world/helpers.h"
#include "world/world.h"

namespace world {
namespace {

// All signs are of one type, and the text is chosen by the current room when it is drawn, so a
// sign put into another room needs a row here.
constexpr RoomText sign_texts[] = {
    {room::rm_main_town, "Training Ground"},
    {room::rm_lower_town, "PvP Room Downward"},
    {room::rm_field_1, "Field 1"},
    {room::rm_field_2, "Field 2"},
};

class Prop : public Actor {
public:
    using Actor::Actor;

    void on_create() override { depth = -position.y; }
    // Repeated each step, so a prop whose position changes keeps the right depth.
    void on_step() override { depth = -position.y; }
};

class Warp final : public Prop {
public:
    using Prop::Prop;

    void on_create() override {
        // The override replaces the one in Prop, so without this call the depth would be set only
        // at the first step.
        Prop::on_create();
        image_speed = 0.5;
        image_scale = {0.5, 0.5};
    }
};

class Sign final : public Prop {
public:
    using Prop::Prop;

    void on_create() override {
        Prop::on_create();
        // A random phase for each sign keeps several of them from bobbing in unison.
        r_ = runtime().random.integer(0, 1100);
    }

    void on_step() override {
        Prop::on_step();
        // Worked out in the step and only read in on_draw; the player has to be nearer than 20
        // pixels.
        text_show_ = runtime().stage.distance(*this, Object::player) < 20;
    }

    void on_draw(Canvas& canvas) override {
        if (text_show_) {
            // Box and label share this point, 96 pixels above the sign before the bobbing, so they
            // move as one.
            const Vec2 centre = position + Vec2{0, bob_offset(runtime().clock, r_) - 96};
            canvas.draw_sprite(sprite::spr_text_box, 0, centre);
            draw_label(canvas, centre, text_for(runtime().rooms.current(), sign_texts),
                       world_.fonts.fontAss);
        }
        draw_self(canvas);
    }

private:
    /// The phase of the bobbing.
    double r_ = 0;
    bool text_show_ = false;
};

}  // namespace

void define_props(World& world) {
    // The room gives each piece of scenery its picture.
    world.define<Prop>({.id = Object::scenery});
    world.define<Prop>({.id = Object::rock, .sprite = sprite::spr_rock});
    world.define<Warp>({.id = Object::warp, .sprite = sprite::spr_warp});
    world.define<Sign>({.id = Object::sign, .sprite = sprite::spr_sign});
}

}  // namespace world
