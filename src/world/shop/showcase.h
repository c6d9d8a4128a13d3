// The equipment on display. Each figure floats over its name, and tells its bonuses while the
// player stands beside it; a ring's figure can be asked for its recipe, which it shows over them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "world/character/equipment.h"
#include "world/world.h"

namespace world {

class ShowcaseFigure final : public Actor {
public:
    ShowcaseFigure(World& world, const Equipment& equipment);

    /// The lines that show now, on top.
    std::span<const std::string> tooltip() const;
    /// Over the bonuses, until the player steps away.
    void show_recipe(std::vector<std::string> lines) { recipe_ = std::move(lines); }

    void on_create() override;
    void on_step() override;
    void on_draw(Canvas& canvas) override;

private:
    const Equipment& equipment_;
    std::vector<std::string> bonuses_;
    std::vector<std::string> recipe_;
    /// The phase of the bobbing.
    double r_ = 0;
    bool text_show_ = false;
};

}  // namespace world
