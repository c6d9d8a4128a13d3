/*
 * Checks the special unpacker for RGBA pictures against the general decoder. Both must give equal
 * images for a generated picture and for the PNG files among the assets, while damaged, grey or
 * truncated data must make the unpacker return nothing, so that a caller can turn to the general
 * one.
 */
#include <gmock/gmock.h>

#include "base/file.h"
#include "platform/png_rgba.h"
#include "support/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Smooth in places and rough in others, so that the writer chooses every filter.
Image mixed_picture() {
    Image image({96, 64});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 96; ++x) {
            // The remainder keeps the value in a byte and makes neighbours jump: x = 1, y = 0
            // gives 138, and x = 0, y = 1 gives 62. The smooth value reaches at most 95 + 126 =
            // 221 and does not wrap.
            const auto rough = static_cast<std::uint8_t>((x * 7919 + y * 104729) % 251);
            const auto smooth = static_cast<std::uint8_t>(x + y * 2);
            image.at(x, y) = {smooth, y < 32 ? rough : smooth, static_cast<std::uint8_t>(x * y),
                              x % 3 == 0 ? rough : smooth};
        }
    }
    return image;
}

TEST(Png, EveryPictureOfTheGameUnpacksAsTheGeneralReaderHasIt) {
    const support::TempDir folder;
    const fs::path written = folder.path() / "mixed.png";
    save_png(mixed_picture(), written);
    std::vector<fs::path> files{written};
    for (const auto& entry : fs::recursive_directory_iterator(support::source_dir() / "assets")) {
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    }
    // Without this, a wrong or empty folder would pass with next to nothing compared.
    EXPECT_GT(files.size(), 200U);
    for (const fs::path& file : files) {
        const std::string bytes = base::read_file(file);
        const auto unpacked = unpack_rgba_png(bytes);
        ASSERT_TRUE(unpacked) << file;
        EXPECT_TRUE(*unpacked == decode_any_png(bytes)) << file;
    }
}

TEST(Png, WhatDoesNotInflateToTheWholePictureIsLeftToTheGeneralReader) {
    const std::string whole =
        base::read_file(support::source_dir() / "assets/sprites/spr_npc_wizard.png");
    const std::size_t idat = whole.find("IDAT");
    std::string broken = whole;
    // The flipped bits lie in the compressed data, past the chunk's four-letter name.
    broken[idat + 40] = static_cast<char>(broken[idat + 40] ^ 0x55);
    std::string grey = whole;
    // Byte 25 is the colour type: 8 bytes of signature, 8 of chunk length and name, 8 of width and
    // height and 1 of bit depth come before it. Zero means greyscale. The third sample, cut at 30
    // bytes, ends before the header chunk does.
    grey[25] = 0;
    for (const std::string& bytes : {broken, grey, whole.substr(0, 30)}) {
        EXPECT_EQ(unpack_rgba_png(bytes), std::nullopt);
    }
}

}  // namespace
}  // namespace platform
