// Whatever a draw event does in the frame, the still picture, and a frame drawn only where it
// differs from the last, give the pixels of a frame drawn in full: two runtimes live the same
// frames, one without either.
#include <gmock/gmock.h>

#include "support/rig.h"

namespace platform {
namespace {

constexpr SpriteId block_sprite{0};
constexpr ObjectId block{1};

Assets art() {
    // Room below the blocks for what a draw event draws there.
    Assets assets = support::bare_assets({200, 160});
    support::add_block(assets, block_sprite, {30, 30}, Colour{40, 160, 60});
    return assets;
}

struct Rig : support::RuntimeRig {
    explicit Rig(bool kept) : RuntimeRig({.pixels = true}, art()) {
        // The one difference between the two rigs, so that any differing pixel comes from the
        // keeping.
        runtime.still_picture.enabled = kept;
        runtime.stage.define({.id = block, .name = "block", .sprite = block_sprite});
        // Behind, in front, in front and translucent, and turned, which is drawn in its turn.
        const std::array<std::pair<Vec2, double>, 4> placed{
            {{{40, 50}, 1}, {{100, 50}, -1}, {{150, 40}, -2}, {{60, 20}, -3}}};
        // The order fixes the indices that the drawings use: 1 is the plain block in front, 2 the
        // translucent one and 3 the turned one. Depth 1 is drawn before the drawing under test,
        // and the negative depths after it.
        for (const auto& [position, depth] : placed) blocks.push_back(add(position, depth));
        blocks[2]->image_alpha = 0.5;
        blocks[3]->image_angle = 30;
    }

    Instance* add(Vec2 position, double depth) {
        Instance* made = runtime.stage.create(block, position);
        made->depth = depth;
        // A block without animation looks alike in each frame, so nothing but a drawing's own
        // action changes it.
        made->image_speed = 0;
        return made;
    }

    std::vector<Instance*> blocks;
    // Lives as long as the rig, so that a drawing creates it once and uses it again in later
    // frames. Each rig has its own, made by its own canvas.
    Surface surface;
};

using Drawing = std::function<void(Canvas&, Rig&)>;

/// Once every block has been kept in the picture.
bool kept_by_now(Rig& rig) {
    return rig.runtime.frame_number() > 35;
}

bool just_now(Rig& rig) {
    // True in a single frame, for changes that must happen once, after the blocks have been kept
    // and with frames left to show the result.
    return rig.runtime.frame_number() == 40;
}

TEST(StillPicture, ChangesNoPixelWhateverADrawEventDoes) {
    const std::pair<std::string_view, Drawing> drawings[] = {
        {"nothing", [](Canvas&, Rig&) {}},
        {"over a kept block in front",
         [](Canvas& canvas, Rig& rig) {
             if (!kept_by_now(rig)) return;
             canvas.pen = {.colour = base::red, .alpha = 0.5};
             // Crosses the block at (100, 50), whose turn comes later. A picture that already
             // holds that block must not end up below this fill.
             canvas.fill_rect({90, 40, 130, 60});
         }},
        {"a shading and a turned sprite under the blocks in front",
         [](Canvas& canvas, Rig& rig) {
             if (!kept_by_now(rig)) return;
             canvas.fill_triangle(std::array{Vertex{{95, 30}, {255, 0, 0, 200}},
                                             Vertex{{170, 45}, {0, 0, 255, 90}},
                                             Vertex{{120, 80}, {0, 255, 0, 255}}});
             canvas.draw_sprite(block_sprite, 0, {140, 50}, {.angle = 45, .alpha = 0.7});
         }},
        {"moves a kept block before its turn",
         [](Canvas&, Rig& rig) {
             // The kept pixels go stale in the middle of a frame, so the block has to show at its
             // new place in that same frame.
             if (just_now(rig)) rig.blocks[1]->position.x += 1;
         }},
        {"hides a kept block before its turn",
         [](Canvas&, Rig& rig) {
             if (just_now(rig)) rig.blocks[2]->visible = false;
         }},
        {"destroys a kept block before its turn",
         [](Canvas&, Rig& rig) {
             // The pointer stays in the list after the block is gone, which works because this
             // runs in one frame alone.
             if (just_now(rig)) rig.blocks[1]->destroy();
         }},
        {"draws a surface of its own over a kept block",
         [](Canvas& canvas, Rig& rig) {
             if (!kept_by_now(rig)) return;
             if (!canvas.exists(rig.surface)) rig.surface = canvas.create_surface({20, 20});
             {
                 // Drawing goes to the surface for as long as this object lives. The braces end
                 // that before the surface itself is drawn to the frame.
                 const auto into = canvas.draw_into(rig.surface);
                 canvas.fill_circle({10, 10}, 8);
             }
             canvas.draw_surface(rig.surface, {95, 45});
         }},
        {"reads the frame",
         [](Canvas& canvas, Rig& rig) {
             if (!kept_by_now(rig)) return;
             // The colour read is painted back in the corner, so a read from an incomplete frame
             // would show up as a wrong pixel.
             canvas.pen.colour = canvas.read_pixel({110, 60});
             canvas.fill_rect({0, 0, 10, 10});
         }},
        {"draws more in some frames than in others, so the calls after it move up and down",
         [](Canvas& canvas, Rig& rig) {
             // The three remainders repeat together every 12 frames. Frame 4 draws two sprites and
             // no rectangle, whereas frame 6 draws the rectangle and one sprite, so the same call
             // stands at another place in the list.
             const auto frame = static_cast<double>(rig.runtime.frame_number());
             if (std::fmod(frame, 3) == 0) canvas.fill_rect({5, 110, 15, 135});
             canvas.draw_sprite(block_sprite, 0, {40 + std::fmod(frame, 2), 125});
             if (std::fmod(frame, 4) < 2) canvas.draw_sprite(block_sprite, 0, {80, 125});
         }},
        {"frees the textures",
         [](Canvas& canvas, Rig& rig) {
             canvas.draw_sprite(block_sprite, 0, {95, 45});
             // Comes after a sprite has been drawn, so textures already used in this frame are
             // dropped and have to be made again, in each frame from then on.
             if (kept_by_now(rig)) canvas.drop_textures();
         }},
    };
    for (const auto& [what, drawing] : drawings) {
        std::array<Rig, 2> rigs{Rig(true), Rig(false)};
        // The function refers to its rig, which stays in place: the array outlives the frames run
        // below.
        for (Rig& rig : rigs) rig.on_draw = [&](Canvas& canvas) { drawing(canvas, rig); };
        for (int frame = 0; frame < 50; ++frame) {
            for (Rig& rig : rigs) rig.run();
            // Compared after each frame, so that a failure names the first frame that differs,
            // before later ones can cover it up.
            ASSERT_EQ(rigs[0].screenshot(), rigs[1].screenshot()) << what << ", frame " << frame;
        }
        // Equal pixels would prove nothing if the first rig had kept no block or had drawn each
        // frame in full.
        EXPECT_GE(rigs[0].runtime.still_picture.kept(), 1U) << what;
        EXPECT_GE(rigs[0].runtime.canvas.partly_drawn(), 1) << what;
    }
}

}  // namespace
}  // namespace platform
