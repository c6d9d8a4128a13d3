// The title room's loading strip. It plays once and gives way to the play button, unless the
// service announces a newer version of the game first.
#pragma once

#include <string_view>

#include "world/world.h"

namespace world {

class Loading final : public Actor {
public:
    using Actor::Actor;

    std::string_view text() const { return text_; }

    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw(Canvas& canvas) override;

private:
    std::string_view text_ = "Checking for Updates";
};

}  // namespace world
