/*
 * Draws small layouts into a picture and compares single pixels with the expected colours. Each
 * test loads markup and styles into a WindowRig with pixels switched on, runs steps so that the
 * layout is worked out, and then takes a screenshot. The tests with sprites use a banded one,
 * whose green edge shows how it was stretched, cropped or scaled.
 */
#include "base/file.h"
#include "support/files.h"
#include "window_rig.h"

namespace layout {
namespace {

using base::Colour;

constexpr Colour green{0, 255, 0};
constexpr Colour blue{0, 0, 255};

/// Sprite 0 is 200 x 100: yellow, with a green band over its first 20 columns.
platform::Assets banded_sprite() {
    platform::Assets assets = support::bare_assets();
    support::add_block(assets, platform::SpriteId{0}, {200, 100}, base::yellow);
    // The sprites are held as shared constant objects, so the change is made on a copy that then
    // replaces the entry.
    platform::Sprite sprite = *assets.sprites[0];
    platform::Image strip = sprite.strip.unpack();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 20; ++x) strip.at(x, y) = platform::Pixel::of(green);
    }
    sprite.strip = strip;
    assets.sprites[0] = std::make_shared<const platform::Sprite>(sprite);
    return assets;
}

TEST(Drawing, PutsEachLayerWhereItBelongs) {
    // Colours in the markup keep red in the lowest byte: 255 is red and $FF0000 is blue.
    const std::string styles =
        "box:{width:100;height:100;margin:100;border-size:2;border-color:$FF0000;}"
        "red:{background:255;} sprite:{background:255;background-sprite:0;border-size:0;}";
    // The row at y = 150 runs through the middle of the box. Its inside covers x from 100 to 199,
    // and the border of 2 adds 98 and 99 on the left and 200 and 201 on the right, so 202 is the
    // first column outside.
    const struct {
        const char* tags;
        int x;
        Colour expected;
    } cases[] = {
        {"<canvas style[box,red]/>", 100, base::red},
        {"<canvas style[box,red]/>", 98, blue},
        {"<canvas style[box,red]/>", 201, blue},
        {"<canvas style[box,red]/>", 202, base::black},
        {"<canvas style[box]/>", 99, blue},
        {"<canvas style[box]/>", 100, base::black},
        {"<container style[box,red]/>", 100, base::black},
        {"<canvas style[box,red] property[alpha=0]><canvas style[red] property[width=9]/></canvas>",
         105, base::red},
        {"<canvas style[box] property[width=0]><canvas style[red] "
         "property[width=50,center=1]/></canvas>",
         100, base::black},
        {"<canvas style[box] "
         "property[drop-shadow=9,drop-shadow-intensity=1,drop-shadow-color=255]/>",
         216, base::red},
        {"<canvas style[box] "
         "property[drop-shadow=9,drop-shadow-intensity=1,drop-shadow-color=255]/>",
         217, base::black},
        {"<canvas style[box] property[border-size=1e18,drop-shadow=1,drop-shadow-spread=1e18]/>",
         900, blue},
        {"<canvas style[box] "
         "property[drop-shadow=1,drop-shadow-intensity=1,drop-shadow-color=255,drop-shadow-spread="
         "1000]/>",
         450, base::red},
        {"<canvas style[box] "
         "property[drop-shadow=1,drop-shadow-intensity=1,drop-shadow-color=255,drop-shadow-spread="
         "1000]/>",
         600, base::black},
        {"<canvas style[box,sprite]/>", 105, green},
        {"<canvas style[box,sprite]/>", 115, base::yellow},
        {"<canvas style[box,sprite] property[background-sprite-fill=crop]/>", 115, green},
        {"<canvas style[box,sprite] property[background-sprite-fill=crop-center]/>", 101,
         base::yellow},
        {"<canvas style[box,sprite] property[background-sprite-fill=scale,width=400]/>", 135,
         green},
        {"<canvas style[box,sprite] property[background-sprite-fill=7]/>", 115, base::red},
        {"<canvas style[box,sprite] property[background-sprite-fill=1.5]/>", 115, base::red},
        {"<scrollbox style[box,red] property[drag-scroll=0.5]><canvas "
         "property[height=300]/></scrollbox>",
         195, Colour{217, 0, 0}},
        {"<arrow style[box] property[element-type=5,color=255,animation=-5]/>", 183, base::red},
    };
    // The sprite is twice as wide as the box. Stretched, its green band shrinks from 20 to 10
    // columns, so 105 is green and 115 yellow. Cropped, it keeps its 20 columns and 115 is green.
    // Cropped to the centre, the picture begins at column 50 of the sprite, past the band. Scaled
    // into a width of 400, the band is 40 wide and reaches 135. A fill value that names no mode
    // draws no sprite and leaves the red background.
    WindowRig rig({.pixels = true}, banded_sprite());
    for (const auto& [tags, x, expected] : cases) {
        rig.load(tags, styles);
        rig.run();
        EXPECT_EQ(rig.screenshot().at(x, 150).colour(), expected) << tags << " at " << x;
    }
}

TEST(Drawing, KeepsTheThumbOnItsTrackWhenTheContentChangesAfterTheStep) {
    WindowRig rig({.pixels = true});
    const auto rows = [](int count) { return repeated("<canvas property[height=100]/>", count); };
    rig.load("<scrollbox name[box] style[white]>" + rows(10) + "</scrollbox>",
             "white:{width:300;height:200;background:$FFFFFF;}");
    // Ten rows of 100 in a height of 200 can scroll by 1000 - 200 = 800, so this is the very end.
    rig["box"][Property::scroll] = 800;
    rig.run();
    // Down the middle of the track: the thumb stands at its bottom.
    const auto track = [&] {
        const platform::Image picture = rig.screenshot();
        std::vector<Colour> column;
        for (int y = 0; y < 540; ++y) column.push_back(picture.at(295, y).colour());
        return column;
    };
    const Colour thumb = track()[195];
    // The comparisons below mean something only if the thumb and the bare track differ in colour.
    ASSERT_NE(thumb, track()[5]);

    // As a handler of the drained events, or a later step of the frame, shows fewer rows.
    const std::function<void()> tick = rig.on_step;
    bool replaced = false;
    rig.on_step = [&] {
        tick();
        // exchange returns the old value, so the rows are replaced in the first step only.
        if (!std::exchange(replaced, true)) {
            rig.engine.wle_replace_children(rig.root, rig.id("box"), rows(3));
        }
    };
    rig.run();
    // Three rows can scroll by 300 - 200 = 100, yet the step was worked out for 800. The thumb
    // must still be drawn at the bottom and not beyond its track.
    const std::vector<Colour> drawn = track();
    EXPECT_EQ(drawn[195], thumb);
    rig.run();
    EXPECT_EQ(drawn, track()) << "as the step after it puts the thumb";
}

TEST(Drawing, ShrinksATextIntoItsBoxAndNeverMirrorsIt) {
    WindowRig rig({.pixels = true});
    rig.load(
        "<label name[a] "
        "property[color=255,width=80,height=40,margin-left=100]>MMMMMMMMMMMMMMMM</label>");
    rig.run();
    // Sixteen letters are wider than 80 pixels, so the text is shrunk to fill the box from 100 to
    // 180.
    EXPECT_NEAR(support::inked(rig.screenshot()).left, 100, 2);
    EXPECT_NEAR(support::inked(rig.screenshot()).right, 180, 2);
    // A padding of 120 in a width of 80 leaves -40 for the text. A scale taken from that would be
    // negative and turn the text round, so nothing may be drawn.
    rig["a"][Property::padding_left] = 120;
    rig.run();
    EXPECT_TRUE(support::inked(rig.screenshot()).empty());
}

TEST(Drawing, BlinksTheCaretOfAnEmptyBox) {
    WindowRig rig({.pixels = true});
    rig.load("<textbox name[a] style[s]/>", "s:{width:100;height:40;background:255;}");
    rig.engine.text_boxes.wle_focus(rig.id("a"));
    for (const auto& [milliseconds, expected] : {std::pair{1000, base::black}, {1400, base::red}}) {
        // The clock counts in microseconds. At 1000 milliseconds the caret is visible as black, at
        // 1400 it is off and the red background shows.
        rig.clock.now = milliseconds * 1000;
        rig.run();
        // With no text the caret stands in the middle of the box of 100 x 40, which is the point
        // read here.
        EXPECT_EQ(rig.screenshot().at(50, 20).colour(), expected);
    }
}

TEST(Drawing, ShowsEveryKindOfElement) {
    WindowRig rig({.pixels = true}, banded_sprite());
    // The corpus file has to contain an element named who, since the selection below is made in
    // it.
    rig.root = rig.engine.wle_load(
        base::read_file(support::source_dir() / "fuzz/corpus/layout/every_kind"));
    rig.engine.text_boxes.wle_textbox_select_all(rig.id("who"));
    rig.run(10);
    rig.save_picture("layout_every_kind");

    const Rect box = rig["who"].box();
    const Colour selected =
        rig.screenshot().at(base::nearest(box.centre().x), base::nearest(box.top) + 4).colour();
    // Compares the two channels instead of an exact colour, so the selection may change its shade
    // as long as it stays clearly blue.
    EXPECT_GT(selected.blue, selected.red + 50);
}

}  // namespace
}  // namespace layout
