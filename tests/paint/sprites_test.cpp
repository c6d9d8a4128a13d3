/*
 * Loads the real assets from the source tree and looks for a visible pixel in each frame of each
 * sprite.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "paint/picture.h"
#include "platform/assets.h"
#include "support/files.h"

namespace paint {
namespace {

// A pixel counts as blank by its alpha alone, whatever its colour.
bool is_blank(const platform::Sprite& sprite, const Image& strip, int frame) {
    const base::Rect area = sprite.frame_area(frame);
    const Image image =
        cropped(strip, base::nearest(area.left), base::nearest(area.top), sprite.size);
    return std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.alpha == 0; });
}

TEST(Assets, EverySpriteLoadsAndShowsSomethingInEachFrame) {
    const platform::Assets assets = platform::load_assets(support::source_dir() / "assets");
    // Without sprites the loop below would pass without checking anything.
    ASSERT_FALSE(assets.sprites.empty());
    for (const auto& sprite : assets.sprites) {
        if (!sprite) continue;
        // These two must be blank in every frame, so a visible pixel in them fails the test as
        // well.
        const bool meant_blank =
            sprite->name == "spr_not_typing" || sprite->name == "spr_no_weapon";
        const Image strip = sprite->strip.unpack();
        for (int frame = 0; frame < sprite->frames; ++frame) {
            EXPECT_EQ(is_blank(*sprite, strip, frame), meant_blank)
                << sprite->name << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace paint
