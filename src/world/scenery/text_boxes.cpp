/*
 * Draws a plain label with a bobbing sprite, and a framed text that appears letter by letter while
 * it fades in. The typed box is created empty and gets its text from set_up, which also fixes the
 * wrapping and the frame. Its progress is counted in on_draw, so it advances with each drawing and
 * not with the steps.
 */
#include "world/scenery/text_boxes.h"

#include <algorithm>
#include <utility>

#include "base/utf8.h"
#include "client/client.h"
#include "world/definitions.h"
#include "world/depths.h"
#include "world/drawing.h"
#include "world/helpers.h"

namespace world {
namespace {

constexpr Vec2 margin{16, 16};

}  // namespace

void TextBox::on_create() {
    r_ = runtime().random.integer(0, 1100);
}

void TextBox::on_draw(Canvas& canvas) {
    draw_label(canvas, position, text, world_.fonts.fontAss);
    canvas.draw_sprite(sprite_index, image_index,
                       position + Vec2{0, bob_offset(runtime().clock, r_)});
}

void TypewriterBox::set_up(std::string text, double speed) {
    const platform::FontId font = world_.fonts.fontAss;
    text_ = std::move(text);
    spd_ = speed;
    // The wrap width is the view's at this moment; a later change of the view does not reflow the
    // text.
    flow_ = {.wrap_width = runtime().display.view().area.width(),
             .line_spacing = 1.5 * runtime().fonts.size(font)};
    // Measured over the whole text, so the frame has its final size from the start and does not
    // grow with the typing.
    box_size_ = runtime().fonts.measure(font, text_, flow_) + margin * 2;
}

std::string_view TypewriterBox::print() const {
    // A time of 7.9 shows seven characters. Counting in characters, not bytes, keeps a multi-byte
    // one from being cut in half.
    return base::utf8::substr(text_, 0, base::truncate<std::size_t>(time_));
}

void TypewriterBox::on_create() {
    // The more boxes there are, the lower the depth of a new one, so boxes opened one after
    // another do not share a depth.
    depth -= runtime().stage.count(Object::typewriter_box);
}

void TypewriterBox::on_draw(Canvas& canvas) {
    // Both sizes are in bytes, so they match only when the whole text is out, and the clock then
    // stops.
    if (print().size() < text_.size()) time_ += spd_;

    const Rect frame = Rect::at(position, box_size_);
    const platform::Pen before = std::exchange(
        canvas.pen, {.colour = base::grey, .alpha = alpha_, .font = world_.fonts.fontAss});
    canvas.fill_rect(frame);
    canvas.pen.colour = base::black;
    canvas.outline_rect(frame);
    canvas.pen.colour = base::white;
    canvas.draw_text(position + margin, print(), {.flow = flow_});
    canvas.pen = before;

    // A speed of 0.5 adds 0.05 a drawing, so the box is opaque after about 20.
    alpha_ = std::min(alpha_ + spd_ / 10, 1.0);
}

TypewriterBox& open_typewriter_box(World& world, std::string text, double speed, Vec2 position) {
    auto& box = *world.runtime.stage.create<TypewriterBox>(Object::typewriter_box, position);
    world.client.instances.orx_instance_sync(box, client::is_onetime);
    // on_create has already run by now, so it cannot make use of the text or the speed.
    box.set_up(std::move(text), speed);
    return box;
}

void define_text_boxes(World& world) {
    world.define<TextBox>({.id = Object::text_box, .depth = depths::floating_text});
    world.define_shareable<TypewriterBox>(
        {.id = Object::typewriter_box, .depth = depths::floating_text});
}

}  // namespace world
