// The status panel, key C: the five stats, each with the cost of its next step and a button that
// buys it with free points.
#include <functional>

#include "world/definitions.h"
#include "world/depths.h"
#include "world/drawing.h"
#include "world/hud/buttons.h"
#include "world/hud/text_line.h"
#include "world/world.h"

namespace world {
namespace {

using Sheet = CharacterSheet;

// One row of the panel. The member pointers let the same drawing and buying code work on whichever
// stat the row names, so a new stat needs a row here and an object for its button.
struct Stat {
    ObjectId button;
    std::string_view label;
    SheetNumber value;
    // The price of the next step. It lives in the sheet beside the stat, and each purchase changes
    // it.
    SheetNumber cost;
    /// From the middle of the screen.
    double line_y;
    double button_y;
    // Applies one step to the stat and to whatever hangs on it. It must leave points and price
    // alone, since `StatButton` settles those.
    void (*raise)(Sheet&);
};

// The buttons keep references into this table, so its rows have to live as long as they do.
constexpr Stat stats[] = {
    {Object::add_pow, "Pow + ", &Sheet::pow, &Sheet::pow_points, -92, -92,
     [](Sheet& sheet) { sheet.pow += sheet.character == CharacterClass::barbarian ? 2 : 8; }},
    {Object::add_vit, "Vit + ", &Sheet::vit, &Sheet::vit_points, -58, -58,
     [](Sheet& sheet) {
         sheet.vit += 1;
         // Current and maximum health rise together, so the health that is missing stays the same:
         // 80 of 100 becomes 92 of 112.
         sheet.hp += 12;
         sheet.maxhp += 12;
     }},
    {Object::add_int, "Int + ", &Sheet::intelligence, &Sheet::int_points, -24, -24,
     [](Sheet& sheet) {
         sheet.intelligence += 1;
         // As with health, the current value grows along with its maximum, here by 6.
         sheet.mana += 6;
         sheet.maxmana += 6;
     }},
    {Object::add_spd, "Spd + ", &Sheet::bspeed, &Sheet::speed_points, 8, 10,
     [](Sheet& sheet) { sheet.bspeed += 1; }},
    {Object::add_crit, "Crit + ", &Sheet::crit, &Sheet::crit_points, 46, 46,
     [](Sheet& sheet) { sheet.crit += 2; }},
};

/// In the room.
Vec2 button_place(const World& world, const Stat& stat) {
    // The labels are placed on the overlay, but the button stands in the room, so the view's
    // corner is added. With an overlay of 1280 by 720, the Pow button lies at (832, 268) from that
    // corner.
    return world.view_corner() + world.overlay_size() / 2 + Vec2{192, stat.button_y};
}

class StatusToggle final : public Actor {
public:
    using Actor::Actor;

    void on_step() override { toggle_panel(world_, &Panels::open_stat, Key::c); }

    void on_draw_overlay(Canvas&) override {
        if (world_.panels.cover_screen()) return;
        draw_panel_icon(world_, HudButton::status, sprite::spr_stat);
    }
};

class StatBack final : public Actor {
public:
    using Actor::Actor;

    void on_draw(Canvas& canvas) override {
        if (!world_.panels.open_stat) return;
        draw_panel_ground(world_, sprite::exit_icon);
        // The button objects are defined as invisible, so the panel draws their sprites, at the
        // places where they take clicks.
        for (const Stat& stat : stats) {
            canvas.draw_sprite(sprite::spr_add, 0, button_place(world_, stat));
        }
    }

    void on_draw_overlay(Canvas& canvas) override {
        if (!world_.panels.open_stat) return;
        const Sheet& sheet = world_.sheet;
        const Vec2 middle = world_.overlay_size() / 2;
        if (runtime().options.is_desktop()) {
            draw_label(canvas, {world_.overlay_size().x - 48, 38}, "[ESC]", font::fontGUI);
        }
        for (const Stat& stat : stats) {
            draw_label(canvas, middle + Vec2{64, stat.line_y},
                       line_.join({stat.label, sheet.*stat.value, " > ", sheet.*stat.cost}),
                       font::fontStat);
        }
        draw_label(canvas, middle + Vec2{-128, -92}, line_.join({"Points - ", sheet.up_points}),
                   font::fontStat);
        draw_label(canvas, {middle.x, 44}, "Status", font::ttfDifiner);
    }

private:
    TextLine line_;
};

/// Lies unseen over the "+" that the panel draws.
class StatButton final : public Actor {
public:
    StatButton(World& world, const Stat& stat) : Actor(world), stat_(stat) {}

    // Follows the view in each step, even while the panel is closed, so that the click area is in
    // place when it opens.
    void on_step() override { position = button_place(world_, stat_); }
    void on_room_start() override { position = button_place(world_, stat_); }

    void on_left_released() override {
        Sheet& sheet = world_.sheet;
        // The button exists while the panel is closed, so a click there has to be ignored. Points
        // equal to the price are enough.
        if (!world_.panels.open_stat || sheet.up_points < sheet.*stat_.cost) return;
        stat_.raise(sheet);
        // The old price is paid before it goes up. With 5 points and a price of 2, the first click
        // leaves 3 points and a price of 3, the second leaves 0 and a price of 4.
        sheet.up_points -= sheet.*stat_.cost;
        sheet.*stat_.cost += 1;
    }

private:
    const Stat& stat_;
};

/// A one-time gift to every stat. Nothing creates it, and so far it gives nothing.
class StatAdder final : public Actor {
public:
    using Actor::Actor;

    void on_create() override {
        for (const Stat& stat : stats) world_.sheet.*stat.value += gift;
        destroy();
    }

private:
    static constexpr double gift = 0;
};

}  // namespace

void define_status_panel(World& world) {
    world.define<StatusToggle>({.id = Object::stats});
    world.define<StatBack>({.id = Object::stat_back, .depth = depths::panel});
    // One class serves all the buttons; the row handed to each makes the difference.
    for (const Stat& stat : stats) {
        world.define<StatButton>({.id = stat.button, .sprite = sprite::spr_add, .visible = false},
                                 std::cref(stat));
    }
    world.define<StatAdder>({.id = Object::stat_adder});
}

}  // namespace world
