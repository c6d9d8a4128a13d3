/*
 * Builds one room that exercises the platform's drawing, input, sound, dialogs and collisions. The
 * console draws shapes, sprites, texts and a surface and reports input to the debug log, while a
 * ball bounces inside four walls. assets places the objects by name and define_objects registers
 * them under those names, so the two must agree.
 */
#include "fixture_room/fixture_room.h"

#include <numeric>

#include "platform/ribbon.h"
#include "platform/stick.h"
#include "support/rig.h"

namespace fixture_room {
namespace {

using namespace platform;

constexpr ObjectId wall{1};
constexpr ObjectId ball{2};
constexpr ObjectId console{3};
constexpr SpriteId egg{0};
constexpr SpriteId runner{5};
constexpr SpriteId glyphs{77};
constexpr Colour teal{40, 170, 170};

class Wall final : public Instance {
    void on_draw(Canvas& canvas) override {
        canvas.pen = {base::grey};
        canvas.fill_rect(box());
    }
};

class Ball final : public Instance {
    void on_create() override { set_velocity({9, 2}); }
    // The ball is registered to collide with walls only, so the other instance needs no check.
    void on_collision(Instance&) override {
        bounce();
        runtime().log.debug("bounce");
    }
    void on_draw(Canvas& canvas) override {
        // Drawn before the ball, so that the ball lies on top of its ribbon.
        ribbon_.draw(canvas, position, {.length = 12, .width = 16, .slim = true});
        draw_self(canvas);
    }

    Ribbon ribbon_;
};

void draw_shapes(Canvas& canvas) {
    // Shapes that name no colours of their own use the pen, which keeps its setting until it is
    // assigned again.
    canvas.pen = {teal};
    canvas.fill_rect({20, 20, 80, 70}, {base::red, base::yellow, teal, base::magenta});
    canvas.fill_rect({90, 20, 150, 70}, {base::white, base::white, teal, teal});
    canvas.outline_rect({160, 20, 220, 70});
    canvas.fill_rounded_rect({230, 20, 290, 70}, {20, 12});
    canvas.outline_rounded_rect({300, 20, 360, 70});
    canvas.fill_ellipse({370, 30, 430, 60});
    canvas.fill_circle({465, 45}, 25, base::white, teal);
    canvas.outline_circle({525, 45}, 25);
    canvas.fill_triangle({560, 70}, {590, 20}, {620, 70});
    canvas.draw_line({630, 70}, {680, 20});
    canvas.draw_line({660, 70}, {710, 20}, 6, base::red, base::yellow);
    canvas.draw_arrow({740, 20}, {740, 70}, 16);
}

void draw_sprites(Canvas& canvas) {
    canvas.draw_sprite(runner, 0, {50, 120});
    canvas.draw_sprite(runner, 2, {120, 120}, {.scale = {-2, 2}});
    canvas.draw_sprite(runner, 0, {190, 120}, {.angle = 45});
    canvas.draw_sprite(runner, 0, {250, 120}, {.blend = base::red, .alpha = 0.6});
    // The rectangle gives edges, not a size: the part is 32 by 24 pixels and appears as 64 by 48.
    canvas.draw_sprite_part(runner, 0, {16, 8, 48, 32}, {290, 90}, {.scale = {2, 2}});
}

class Console final : public Instance {
    void on_create() override {
        std::string characters(94, 0);
        std::iota(characters.begin(), characters.end(), '!');
        // The 94 characters run from the exclamation mark to the tilde. Erasing index 1 takes out
        // the double quote, which leaves 93, with # moved up to index 1.
        pixel_font_ = runtime().fonts.add(glyphs, characters.erase(1, 1), 0.5);
        stick_.set_up({.centre = {860, 450}, .base = SpriteId{273}, .knob = SpriteId{275}});
        runtime().input.add_screen_key(screen_key, Key::k);
        // The console has no sprite, so this mask gives it the box that is drawn as its button.
        mask = Rect::around({}, {100, 40});
        set_alarm(0, 1);
    }

    void on_alarm(int) override {
        runtime().sounds.play(SoundId{0});
        log("ready");
    }
    void on_key_pressed(Key key) override { log("key " + std::to_string(to_number(key))); }
    void on_left_pressed() override {
        log("asking");
        // The line before is logged first because the prompt returns only once there is an answer.
        log("answer " + runtime().dialogs.prompt("What is your name?"));
    }
    void on_game_end() override { log("game end"); }

    void on_step() override {
        Input& input = runtime().input;
        stick_.advance(input);
        if (input.wheel() != 0) log("wheel " + std::to_string(input.wheel()));
        // Empties the typed text as it is read, so the next Enter reports only what was typed
        // since.
        if (input.pressed(Key::enter)) log("typed " + std::exchange(input.typed_text, {}));
    }

    void on_draw(Canvas& canvas) override {
        draw_shapes(canvas);
        draw_sprites(canvas);
        draw_texts(canvas);
        draw_surface(canvas);
        canvas.pen = {button_colour};
        canvas.fill_rounded_rect(box());
    }

    void on_draw_overlay(Canvas& canvas) override {
        stick_.draw(canvas);
        canvas.pen = {base::white};
        canvas.outline_rect(screen_key);
    }

    void draw_texts(Canvas& canvas) const {
        canvas.pen = {.colour = base::yellow, .font = pixel_font_};
        // A plain # breaks the line, and one after a backslash is drawn as itself.
        canvas.draw_text({20, 190}, "A sprite font#on two lines, \\#2 of them");
        canvas.pen = {.colour = base::white, .halign = HAlign::centre};
        // Centred, so x = 140 is the middle of the text. Its accented letters lie outside the
        // characters of the pixel font.
        canvas.draw_text({140, 250}, "A system font, centred and wrapped at 220 pixels: Ångström",
                         {.flow = {220}});
        canvas.draw_text({140, 330}, "Scaled, blended",
                         {.scale = {1.7, 1.7}, .colours = {{base::red, teal, teal, base::red}}});
    }

    void draw_surface(Canvas& canvas) {
        // Painted once and then reused; it is made anew whenever the canvas no longer has it.
        if (!canvas.exists(surface_)) {
            surface_ = canvas.create_surface({150, 80});
            // Drawing goes to the surface until this object ends with the block. The surface can
            // be drawn to the screen only after that.
            const auto redirection = canvas.draw_into(surface_);
            canvas.pen = {base::white, 0.5};
            canvas.fill_circle({40, 40}, 60);
            canvas.pen = {base::yellow};
            canvas.draw_text({30, 30}, "On a surface");
        }
        canvas.draw_surface(surface_, {780, 20});
    }

    void log(const std::string& line) const { runtime().log.debug(line); }

    static constexpr Rect screen_key{160, 440, 200, 480};
    FontId pixel_font_ = FontId::none;
    Stick stick_;
    Surface surface_;
};

Placement wall_at(const Rect& area) {
    // The mask is relative to the position: edges 400, 140, 900, 150 become a wall at (400, 140)
    // with a mask of 500 by 10.
    return {.object = "wall", .position = area.top_left(), .mask = Rect::at({}, area.size())};
}

}  // namespace

Assets assets() {
    Assets assets = support::game_assets();
    // Replaces the game's rooms but keeps its other assets, such as the sprites used here. The
    // walls enclose 410 to 890 by 150 to 370, and the ball has to start inside.
    assets.rooms = {{.name = "fixture",
                     .size = {960, 540},
                     .background = {30, 50, 40},
                     .placements = {{"console", button},
                                    {"ball", {600, 260}},
                                    wall_at({400, 140, 900, 150}),
                                    wall_at({400, 370, 900, 380}),
                                    wall_at({400, 150, 410, 370}),
                                    wall_at({890, 150, 900, 370})}}};
    return assets;
}

void define_objects(Runtime& runtime) {
    runtime.stage.define({.id = wall, .name = "wall", .solid = true, .make = maker<Wall>()});
    // Without wall in collides_with the ball would never be told to bounce.
    runtime.stage.define({.id = ball,
                          .name = "ball",
                          .sprite = egg,
                          .collides_with = {wall},
                          .make = maker<Ball>()});
    runtime.stage.define({.id = console, .name = "console", .make = maker<Console>()});
}

}  // namespace fixture_room
