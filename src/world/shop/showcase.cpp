/*
 * Floats shop figures above the names of their equipment and opens a text box over a figure while
 * the player is near. One object type is defined for each table row that has a figure, and its
 * instances read that row by reference. The step decides whether the box shows and drops an old
 * recipe; drawing and tooltip() go by what the step left.
 */
#include "world/shop/showcase.h"

#include <functional>

#include "world/definitions.h"
#include "world/drawing.h"
#include "world/helpers.h"
#include "world/hud/text_line.h"

namespace world {
namespace {

constexpr double tooltip_reach = 10;

/// Up to three lines stand around the middle of the normal box; more grow upward in the tall one.
void draw_tooltip(Canvas& canvas, Vec2 middle, std::span<const std::string> lines,
                  platform::FontId font) {
    constexpr double spacing = 16;
    const auto count = static_cast<double>(lines.size());
    canvas.draw_sprite(count > 3 ? sprite::spr_text_box_tall : sprite::spr_text_box, 0, middle);

    // With three lines or more the last stands 16 below the middle, with fewer it stands on it:
    // two lines lie at -16 and 0, three at -16, 0 and 16, four at -32, -16, 0 and 16.
    const double last = count > 2 ? spacing : 0;
    Vec2 centre = middle + Vec2{0, last - spacing * (count - 1)};
    for (const std::string& line : lines) {
        draw_label(canvas, centre, line, font);
        centre.y += spacing;
    }
}

}  // namespace

ShowcaseFigure::ShowcaseFigure(World& world, const Equipment& equipment)
    : Actor(world), equipment_(equipment) {
    TextLine line;
    for (const Bonus& bonus : equipment.bonuses()) {
        // A negative amount brings its own minus sign, so only a positive one needs a sign put
        // before it.
        bonuses_.emplace_back(
            line.join({bonus.amount > 0 ? "+" : "", bonus.amount, " ", bonus.word}));
    }
}

std::span<const std::string> ShowcaseFigure::tooltip() const {
    if (!text_show_) return {};
    return recipe_.empty() ? bonuses_ : recipe_;
}

void ShowcaseFigure::on_create() {
    r_ = bob_phase(runtime().random);
}

void ShowcaseFigure::on_step() {
    depth = -position.y;
    text_show_ = runtime().stage.distance(*this, Object::player) < tooltip_reach;
    if (!text_show_) recipe_.clear();
}

void ShowcaseFigure::on_draw(Canvas& canvas) {
    const double bob = bob_offset(runtime().clock, r_);
    draw_bobbing(*this, bob);
    draw_label(canvas, position + Vec2{0, 32}, equipment_.name, world_.fonts.fontAss,
               base::magenta);
    if (!text_show_) return;
    const Vec2 middle = position + Vec2{0, bob - 48};
    draw_tooltip(canvas, middle, bonuses_, world_.fonts.fontAss);
    // Over them, on the same spot.
    if (!recipe_.empty()) draw_tooltip(canvas, middle, recipe_, world_.fonts.fontAss);
}

void define_showcase(World& world) {
    for (const EquipmentTable* table : equipment_tables) {
        for (const Equipment& equipment : table->rows) {
            if (equipment.figure == ObjectId::none) continue;
            // define() copies its arguments, so the row goes in as a reference wrapper; the figure
            // keeps that reference, and the tables must outlive it.
            world.define<ShowcaseFigure>({.id = equipment.figure, .sprite = equipment.image},
                                         std::cref(equipment));
        }
    }
}

}  // namespace world
