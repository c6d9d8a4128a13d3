// What is always on screen: the class head, the players online, the level and the three bars, and
// the desktop build's cursor.
#include "world/hud/player_hud.h"

#include "client/client.h"
#include "world/definitions.h"
#include "world/drawing.h"
#include "world/hud/text_line.h"
#include "world/world.h"

namespace world {
namespace {

constexpr Vec2 head{50, 50};
/// Under the head, beside the number of players online.
constexpr Vec2 player_icon{50, 96};
/// Between the head and a window laid out below it.
constexpr double gap_below_head = 10;

class PlayerHud final : public Actor {
public:
    using Actor::Actor;

    void on_draw_overlay(Canvas& canvas) override {
        if (world_.panels.cover_screen()) return;
        const CharacterSheet& sheet = world_.sheet;
        const double middle = world_.overlay_size().x / 2;

        canvas.draw_sprite(sprite::spr_head_background, 0, head);
        write(canvas, {74, 96}, {world_.client.players.orx_other_count() + 1});
        canvas.draw_sprite(sprite::spr_player_icon, 0, player_icon);
        draw_head(canvas);
        write(canvas, {middle, 25}, {"Lvl:", sheet.lvl});
        draw_vital(canvas, {82, 30}, sprite::spr_health, sheet.total_hp, sheet.total_maxhp);
        draw_vital(canvas, {82, 50}, sprite::spr_mana, sheet.total_mana, sheet.total_maxmana);
        draw_bar(canvas, {middle, 10}, sprite::spr_exp_back, sprite::spr_exp,
                 sheet.expr / sheet.maxexpr);
    }

private:
    void write(Canvas& canvas, Vec2 centre, std::initializer_list<base::ValueView> parts) {
        draw_label(canvas, centre, line_.join(parts), world_.fonts.fontAss);
    }

    void draw_head(Canvas& canvas) const {
        const CharacterClass character = world_.sheet.character;
        if (character == CharacterClass::none) {
            canvas.draw_sprite(sprite::spr_egg, 0, head);
        } else {
            canvas.draw_sprite(sprite::spr_hud_heads, static_cast<int>(character) - 1, head);
        }
    }

    static void draw_bar(Canvas& canvas, Vec2 place, SpriteId back, SpriteId front, double share) {
        canvas.draw_sprite(back, 0, place);
        canvas.draw_sprite(front, 0, place, {.scale = {share, 1}});
    }

    void draw_vital(Canvas& canvas, Vec2 corner, SpriteId bar, double value, double most) {
        draw_bar(canvas, corner, sprite::spr_health_back, bar, value / most);
        write(canvas, corner + Vec2{48, 12}, {value, "/", most});
    }

    TextLine line_;
};

/// The display draws the pointer; this instance follows it so that items can tell how near it is.
class Cursor final : public Actor {
public:
    using Actor::Actor;

    void on_create() override {
        if (!runtime().options.is_desktop()) return;
        runtime().display.system_cursor = false;
        runtime().display.cursor_sprite = sprite::spr_cursor;
    }

    void on_step() override {
        const platform::Input& input = runtime().input;
        if (runtime().options.is_desktop()) {
            const bool down =
                input.held(platform::Button::left) || input.released(platform::Button::left);
            runtime().display.cursor_sprite =
                down ? sprite::spr_cursor_pressed : sprite::spr_cursor;
        }
        follow_pointer();
        if (runtime().options.is_touch()) destroy();
    }

    // The room that a passage leads to is drawn in the frame of the passage, after its items have
    // stepped: they look for the pointer in the view of the new room.
    void on_room_start() override { follow_pointer(); }

private:
    void follow_pointer() { position = runtime().input.room_pointer(); }
};

}  // namespace

Rect window_area(const World& world) {
    platform::Runtime& runtime = world.runtime;
    const Rect room = Rect::at({}, runtime.rooms.size());
    // A window that stood in the view but off the room would not be drawn.
    Rect area =
        runtime.display.views.enabled ? intersection(runtime.display.view().area, room) : room;
    if (runtime.stage.first(Object::player_hud)) {
        // The icon is the head's lowest piece, centred on its place.
        const double below_head =
            player_icon.y + runtime.sprites.size(sprite::spr_player_icon).y / 2 + gap_below_head;
        // The overlay and the view are stretched over the same picture.
        const Rect view = runtime.display.view().area;
        const double scale = view.height() / world.overlay_size().y;
        area.top = std::max(area.top, view.top + std::ceil(below_head * scale));
    }
    return area;
}

void define_player_hud(World& world) {
    world.define<PlayerHud>({.id = Object::player_hud});
    world.define<Cursor>({.id = Object::cursor, .sprite = sprite::spr_cursor, .visible = false});
}

}  // namespace world
