// The townsfolk. They stand under their names and take no notice of the player.
#include <functional>

#include "world/definitions.h"
#include "world/drawing.h"
#include "world/world.h"

namespace world {
namespace {

// The defaults put an item 8 pixels to the left and mirrored, so a row names only what differs.
// The archer moves the bow to the right but keeps it mirrored.
struct NpcKind {
    ObjectId object;
    SpriteId figure;
    std::string_view label;
    SpriteId item = SpriteId::none;
    double item_x = -8;
    double item_xscale = -1;
    double xscale = 1;
    /// Its feet are lower in the frame, and its shadow falls over them.
    bool tall = false;
};

// clang-format off
constexpr NpcKind npc_kinds[] = {
    {.object = Object::npc_barbarian, .figure = sprite::spr_npc_barbarian, .label = "Barbarian",
     .item = sprite::spr_barbarian_init_axe},
    {.object = Object::npc_wizard, .figure = sprite::spr_npc_wizard, .label = "Wizard",
     .item = sprite::spr_wizard_init_staff},
    {.object = Object::npc_paladin, .figure = sprite::spr_npc_paladin, .label = "Paladin",
     .item = sprite::spr_paladin_init_sword, .item_x = 8, .item_xscale = 1},
    {.object = Object::npc_archer, .figure = sprite::spr_npc_archer, .label = "Archer",
     .item = sprite::spr_archer_init_bow, .item_x = 8},
    {.object = Object::npc_stat_resetter, .figure = sprite::spr_npc_stat_resetter,
     .label = "Stat Resetter", .tall = true},
    {.object = Object::npc_tall_barbarian, .figure = sprite::spr_npc_tall_barbarian,
     .label = "Salesman", .item = sprite::spr_wizard_init_staff, .xscale = -1, .tall = true},
};
// clang-format on

class Npc final : public Actor {
public:
    // Only a reference to the row is kept, so the row must outlive the figure. The constant table
    // does.
    Npc(World& world, const NpcKind& kind) : Actor(world), kind_(kind) {}

    void on_create() override {
        // Sets the depth at once, so that the figure is sorted properly before its first step.
        on_step();
        image_speed = 0.3;
        // Mirrors the figure alone. The item takes its scale from item_xscale, so the Salesman is
        // turned about while his staff stays on the left.
        image_scale.x = kind_.xscale;
    }

    void on_step() override { depth = -position.y; }

    void on_draw(Canvas& canvas) override {
        // The order of the calls is the layering: the item comes before draw_self, so the body
        // covers it where they overlap. For a tall figure the shadow has to come last.
        if (!kind_.tall) draw_own_shadow(-48);
        canvas.draw_sprite(
            kind_.item, 0, position + Vec2{kind_.item_x, -8},
            {.scale = {kind_.item_xscale, 1}, .angle = image_angle, .alpha = image_alpha});
        draw_label(canvas, position - Vec2{0, 32}, kind_.label, world_.fonts.fontAss, base::yellow);
        draw_self(canvas);
        if (kind_.tall) draw_own_shadow(-38);
    }

private:
    // The offset is added to y, so the -38 of a tall figure puts its shadow 10 pixels lower than
    // the -48 of the others.
    void draw_own_shadow(double offset) const {
        draw_shadow(runtime(), position + Vec2{0, offset}, 0.4, sprite_index, -32);
    }

    const NpcKind& kind_;
};

}  // namespace

void define_npcs(World& world) {
    for (const NpcKind& kind : npc_kinds) {
        // std::cref passes the table's own row along instead of a copy, which is what the
        // reference in Npc relies on.
        world.define<Npc>({.id = kind.object, .sprite = kind.figure}, std::cref(kind));
    }
}

}  // namespace world
