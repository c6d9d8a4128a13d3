// Four rings are sold for loot. Beside each ring's figure stand two buttons, which show while the
// player is next to them: one tells the recipe, the other pays it and puts the ring on.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "world/definitions.h"
#include "world/depths.h"
#include "world/hud/indicators.h"
#include "world/hud/text_line.h"
#include "world/shop/showcase.h"

namespace world {
namespace {

struct Ring {
    ObjectId buy_button;
    ObjectId recipe_button;
    /// Its row of the accessory table.
    int accessory;
    std::span<const Ingredient> recipe;
    std::string_view message;
};

constexpr Ingredient silver_recipe[] = {{Object::item_bat_tongue, 20, "Bat Tongue"},
                                        {Object::item_bat_wing, 10, "Bat Wing"}};
constexpr Ingredient ore_recipe[] = {{Object::item_bat_wing, 30, "Bat Wing"}};
constexpr Ingredient angel_recipe[] = {{Object::item_garlet, 10, "Garlet"},
                                       {Object::item_leaf, 50, "Leaf"}};
constexpr Ingredient nature_recipe[] = {{Object::item_clover, 100, "Clover"},
                                        {Object::item_pou, 150, "Pou"}};

constexpr Ring rings[] = {
    {Object::buy_silver_ring, Object::check_silver_ring, 0, silver_recipe, "Youve got silver ring"},
    {Object::buy_ore_ring, Object::check_ore_ring, 1, ore_recipe, "Youve got ore ring"},
    {Object::buy_angel_ring, Object::check_angel_ring, 2, angel_recipe, "Youve got angel ring"},
    {Object::buy_nature_ring, Object::check_nature_ring, 3, nature_recipe, "Youve got nature ring"},
};

class ShopButton : public Actor {
public:
    ShopButton(World& world, const Ring& ring) : Actor(world), ring_(ring) {}

    /// A click on a panel is not meant for the button that lies beneath it.
    void on_left_released() final {
        if (visible && !world_.panels.cover_screen()) on_click();
    }

protected:
    virtual void on_click() = 0;

    const Ring& ring_;
};

class RecipeButton final : public ShopButton {
public:
    using ShopButton::ShopButton;

private:
    void on_click() override {
        std::vector<std::string> lines;
        TextLine line;
        for (const Ingredient& ingredient : ring_.recipe) {
            lines.emplace_back(line.join({"x", ingredient.amount, " ", ingredient.name}));
        }
        runtime().stage.for_each<ShowcaseFigure>(
            accessory_table.rows[ring_.accessory].figure,
            [&](ShowcaseFigure& figure) { figure.show_recipe(lines); });
    }
};

class BuyButton final : public ShopButton {
public:
    using ShopButton::ShopButton;

    /// A ring that is worn into the shop was paid on an earlier visit.
    void on_create() override { paid_ = world_.sheet.equipment_acce == ring_.accessory; }

    void on_step() override {
        visible = runtime().stage.distance(*this, Object::player) < reach;
        runtime().stage.for_each(ring_.recipe_button,
                                 [this](Instance& button) { button.visible = visible; });
    }

private:
    static constexpr double reach = 6;

    // The price is taken once, whole: what a button knows ends with the room, so a part taken now
    // would be lost with it, and loot taken again for a ring already paid buys nothing.
    void on_click() override {
        paid_ = paid_ || world_.inventory().pay(ring_.recipe);
        if (paid_) world_.sheet.equipment_acce = ring_.accessory;
        show_notice(world_, position, paid_ ? ring_.message : "Not enough loots");
    }

    bool paid_ = false;
};

}  // namespace

void define_ring_shop(World& world) {
    const auto button = [](ObjectId object, SpriteId sprite) -> platform::ObjectType {
        return {.id = object, .sprite = sprite, .depth = depths::floating_text, .visible = false};
    };
    for (const Ring& ring : rings) {
        world.define<BuyButton>(button(ring.buy_button, sprite::spr_buy), std::cref(ring));
        world.define<RecipeButton>(button(ring.recipe_button, sprite::spr_check), std::cref(ring));
    }
}

}  // namespace world
