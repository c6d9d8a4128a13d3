// Two ways to put words into a room, neither of which the game uses so far: a label with a
// floating marker, and a box that types its text out.
#pragma once

#include <string>
#include <string_view>

#include "world/world.h"

namespace world {

class TextBox final : public Actor {
public:
    using Actor::Actor;

    std::string text;

    void on_create() override;
    void on_draw(Canvas& canvas) override;

private:
    /// The phase of the bobbing.
    double r_ = 0;
};

/// It shows nothing until it is set up, which a copy on another client never is.
class TypewriterBox final : public Actor {
public:
    using Actor::Actor;

    /// The speed is in characters a frame.
    void set_up(std::string text, double speed);
    /// As much of the text as shows by now.
    std::string_view print() const;

    void on_create() override;
    void on_draw(Canvas& canvas) override;

private:
    std::string text_;
    double spd_ = 0;
    platform::TextFlow flow_;
    Vec2 box_size_;
    double time_ = 0;
    double alpha_ = 0;
};

TypewriterBox& open_typewriter_box(World& world, std::string text, double speed, Vec2 position);

}  // namespace world
