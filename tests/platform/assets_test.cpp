/*
 * Writes a tiny game folder, loads it with `load_assets` and checks what comes out. One test
 * follows the map onto the stage, into the picture and to the speaker; the other spoils one file
 * at a time and expects an error that tells what is wrong. The texts, the images and the expected
 * numbers depend on one another, so a change to one usually means working out the others again.
 */
#include <gmock/gmock.h>

#include "base/file.h"
#include "base/text.h"
#include "support/files.h"
#include "support/rig.h"

namespace platform {
namespace {

// The line breaks count: the first "]}" stands on the third line, where the parse error is
// expected once its brace is gone.
constexpr std::string_view manifest = R"({
  "sprites": [{"number": 3, "name": "tree", "file": "tree.png", "size": [8, 8], "frames": 2,
               "origin": [2, 7], "box": [0, 4, 8, 8]}],
  "fonts": [{"number": 11, "name": "text", "family": "DejaVu Sans", "size": 12}],
  "sounds": [{"number": 1, "name": "chime", "file": "chime.wav"}],
  "rooms": [{"name": "yard", "file": "yard.json"}]})";

// 2147483650 is 2^31 + 2: the top bit flips the tile sideways, and 2 is the second tile of the
// ground sheet, whose numbers start at 1.
constexpr std::string_view map = R"({
  "width": 2, "height": 1, "tilewidth": 8, "tileheight": 8, "backgroundcolor": "#0000ff",
  "tilesets": [{"firstgid": 1, "source": "ground.json"},
               {"firstgid": 9, "tilewidth": 8, "tileheight": 8,
                "tiles": [{"id": 0, "image": "tree.png"}]}],
  "layers": [{"type": "tilelayer", "data": [0, 2147483650]},
             {"type": "objectgroup", "objects": [
               {"type": "wall", "x": 1, "y": 2, "width": 3, "height": 4},
               {"type": "prop", "gid": 9, "x": 100, "y": 50, "width": 8, "height": 8}]}]})";

class AssetsTest : public testing::Test {
protected:
    AssetsTest() { write_all(); }

    void write_all() const {
        Image strip({16, 8});
        // The one red pixel is the top left of the second 8 x 8 tile, so a sideways flip shows in
        // where it lands.
        strip.at(8, 0) = Pixel::of(base::red);
        save_png(strip, folder.path() / "tree.png");
        save_png(strip, folder.path() / "ground.png");
        folder.write("chime.wav", "RIFF....WAVE");
        folder.write("ground.json", R"({"tilewidth": 8, "tileheight": 8, "image": "ground.png"})");
        folder.write("manifest.json", manifest);
        folder.write("yard.json", map);
    }

    support::TempDir folder;
};

TEST_F(AssetsTest, AMapBecomesGroundAndInstances) {
    support::RuntimeRig rig({.pixels = true}, load_assets(folder.path()));
    Stage& stage = rig.runtime.stage;
    // The map's objects find their definitions by name, so both are defined before the first
    // frame.
    stage.define({.id = ObjectId{1}, .name = "wall"});
    stage.define({.id = ObjectId{2}, .name = "prop"});
    rig.run();

    EXPECT_EQ(stage.first(ObjectId{1})->box(), (Rect{1, 2, 4, 6}));
    // A tile object is placed by its bottom left corner: with a height of 8 the picture's top left
    // is (100, 42), and the origin (2, 7) gives (102, 49). The box's top, 4, gives 46.
    EXPECT_EQ(stage.first(ObjectId{2})->position, (Vec2{102, 49}));
    EXPECT_EQ(stage.first(ObjectId{2})->box(), (Rect{100, 46, 108, 50}));
    // The second cell covers x from 8 to 15. Flipped, the tile's red left edge lands at 15, and
    // the background shows at 8.
    EXPECT_EQ(rig.screenshot().at(15, 0).colour(), base::red) << "the flipped tile";
    EXPECT_EQ(rig.screenshot().at(8, 0).colour(), (Colour{0, 0, 255}));

    rig.runtime.sounds.loop(SoundId{1});
    // The manifest has no sound 2, and playing it must reach the speaker with nothing.
    rig.runtime.sounds.play(SoundId{2});
    EXPECT_THAT(rig.speaker.calls, testing::ElementsAre("loop chime"));
}

TEST_F(AssetsTest, AFaultIsReportedWithItsFile) {
    struct Case {
        const char *file, *good, *bad, *message;
    };
    // `good` is replaced wherever it occurs in the file, so it has to match the texts above
    // exactly. Tile 3 is out of range because the 16 x 8 sheet holds two tiles, and 3 frames fail
    // because they would need a strip 24 wide.
    const Case cases[] = {
        {"manifest.json", "]}", "]", "manifest.json: parse error at line 3"},
        {"manifest.json", "[8, 8]", "[8, 0]", "manifest.json: tree: the height must be"},
        {"manifest.json", "\"frames\": 2", "\"frames\": 3", "tree.png: its size does not fit"},
        {"manifest.json", "tree.png", "gone.png", "gone.png: No such file"},
        {"manifest.json", "\"family\"", "\"face\"", "key 'family' not found"},
        {"tree.png", "IDAT", "junk", "tree.png: not a readable PNG"},
        {"chime.wav", "WAVE", "OGGS", "chime.wav: not a WAV file"},
        {"ground.json", "8,", "\"8\",", "ground.json: tilewidth must be"},
        {"yard.json", "[0, 2147483650]", "[0]", "yard.json: a tile layer must list"},
        {"yard.json", "2147483650", "3", "yard.json: a tile lies outside its sheet"},
        {"yard.json", "\"gid\": 9", "\"gid\": 1", "yard.json: a tile object must come from"},
        {"yard.json", "\"wall\"", "\"\"", "yard.json: an object has no type"},
    };
    for (const auto& [file, good, bad, message] : cases) {
        write_all();
        folder.write(file, base::replace_all(base::read_file(folder.path() / file), good, bad));
        EXPECT_THAT([&] { load_assets(folder.path()); },
                    testing::ThrowsMessage<base::FileError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace platform
