/*
 * Runs small recipes through a Studio in a temporary folder and compares pictures, error messages
 * and written files with what is expected. The fixture supplies palette and manifest; each call
 * then overwrites test.art with the recipe under test, so a Studio reads just the latest one.
 */
#include <gmock/gmock.h>

#include "base/file.h"
#include "paint/assets.h"
#include "support/files.h"

namespace paint {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Paint : public testing::Test {
protected:
    Paint() {
        folder.write("palette", "k 000000\na ff0000\nb 0000ff\n_ 00000080\n");
        // Only "x" is listed, with one frame of 2 x 1. A sprite that differs from this is a fault
        // on updating, while a part needs no entry.
        folder.write("manifest.json",
                     R"({"sprites": [{"file": "sprites/x.png", "size": [2, 1]}]})");
    }

    Studio studio_of(std::string_view recipes) const {
        folder.write("test.art", recipes);
        return Studio(folder.path());
    }

    std::vector<std::filesystem::path> update(std::string_view recipes, Mode mode) const {
        Studio studio = studio_of(recipes);
        return update_assets(studio, folder.path(), mode);
    }

    support::TempDir folder;
};

TEST_F(Paint, StepsMakeWhatTheGridBesideThemShows) {
    // A space inside a row separates frames, and a dot is a clear pixel. In the first case the
    // half-transparent pixel gets no outline and is itself covered by that of its neighbour. In
    // "1*2,1..0" frame 1 comes twice, then 1 down to 0: b b b a. In the last case the columns 0,
    // 1, 1 start over for the fourth frame, as do the two frames of "dots", which gives a at 0, b
    // at 1, a at 1 and b at 0.
    const std::pair<std::string, std::string> cases[] = {
        {" a_\noutline", " .k..\n kak.\n .k.."},
        {" ab\n ..\nturn", " .a\n .b"},
        {" ab\n ..\nmirror\nflip", " ..\n ba"},
        {" abk\nrecolour ab ba", " bak"},
        {" a.\nscale 2", " aa..\n aa.."},
        {" ..a..\nfit 3 3", " ...\n .a.\n ..."},
        {" ab\ncrop 1 -1 2 2", " ..\n b."},
        {" a b k\njoin 2", " ab\n k."},
        {" a b\nfade 0,100", " . b"},
        {"add dots:1*2,1..0", " b b b a"},
        {"blank 2 1 4\ndraw dots 0,1*2 0", " a. .b .a b."},
    };
    for (const auto& [steps, grid] : cases) {
        Studio studio = studio_of("part x\n" + steps + "\npart y\n" + grid + "\npart dots\n a b");
        EXPECT_TRUE(studio.picture("x") == studio.picture("y")) << steps;
    }
}

TEST_F(Paint, OtherPicturesGetASpriteUnfinished) {
    Studio studio = studio_of("finish outline; scale 2\nsprite x\n a\nsprite y\nadd x");
    // The 1 x 1 picture grows to 3 x 3 by the outline and to 6 x 6 by the scaling. Had "y"
    // received the finished "x", it would measure 16 x 16.
    EXPECT_EQ(studio.finished(studio.recipes()[1])[0].size, (Size{6, 6}));
}

TEST_F(Paint, FaultsNameTheirLine) {
    // Lines count from 1, with comments and empty lines included. A picture may be used above its
    // definition, so "add y:1" fails only because frames count from 0 and "y" has just one. Faults
    // of a whole sprite name the line of its heading.
    const std::pair<std::string, std::string> cases[] = {
        {"sprite x\n ab\n a", "3: a row of 1 in a grid 2 wide"},
        {"sprite x\n a b\n a", "3: 1 frames in a grid of 2"},
        {"# A comment.\n\nsprite x\n az", "4: the palette has no letter z"},
        {"sprite x\n ab\n\n a", "4: a frame of 1 x 1 after frames of 2 x 1"},
        {" ab", "1: expected part, sprite, sheet or finish"},
        {"sprite x\n ab\npart x\n a", "3: the name x is taken"},
        {"sprite x", "1: the picture has no frames"},
        {"sprite x\nmirror", "2: there are no frames yet"},
        {"sprite x\n ab\nblur", "3: there is no step blur"},
        {"sprite x\n ab\nscale", "3: wrong number of arguments"},
        {"sprite x\n ab\nscale 0", "3: 0 is less than 1"},
        {"sprite x\n ab\ndraw y 1x 0\npart y\n a", "3: \"1x\" is not a number"},
        {"sprite x\nadd y", "2: there is no picture y"},
        {"sprite x\nadd y:1\npart y\n a", "2: y has no frame 1"},
        {"sprite x\nadd y\npart y\nadd x", "4: x is made from itself"},
        {"finish fit 2 1\nsprite x\n aba", "2: a frame of 3 x 1 does not fit into 2 x 1"},
        {"sprite x\n ab ab", "1: 2 frames of 2 x 1, but the manifest says 1 of 2 x 1"},
        {"sprite y\n ab", "1: the manifest does not list this sprite"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { update(fault.first, Mode::check); },
                    ThrowsMessage<base::FileError>(HasSubstr("test.art:" + fault.second)));
    }
}

TEST_F(Paint, CheckingFindsAChangedPixelAndWritesNothing) {
    update("sprite x\n a_", Mode::write);
    EXPECT_THAT(update("sprite x\n b_", Mode::check), ElementsAre(folder.path() / "sprites/x.png"));
    // The file still matches the first recipe, which shows that the check before reported the
    // change without writing it.
    EXPECT_THAT(update("sprite x\n a_", Mode::check), IsEmpty());
}

}  // namespace
}  // namespace paint
