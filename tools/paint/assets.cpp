/*
 * Turns the studio's recipes and the synthesized sounds into files, touching just those whose
 * content differs. The manifest is read first, and each sprite is held against it before its file
 * is compared, so a sprite of the wrong shape is never written. Frames are joined into one image
 * before they are compared or saved. In check mode the same comparison runs, but the disk stays as
 * it is.
 */
#include "paint/assets.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/file.h"
#include "paint/sounds.h"

namespace paint {
namespace {

namespace fs = std::filesystem;

// In pixels; a single frame that is wider still gets a column.
constexpr int widest_strip = 2048;

struct Shape {
    Size size;
    int frames = 1;
};

/// What the manifest expects of each file.
std::map<fs::path, Shape> read_shapes(const fs::path& folder) {
    const fs::path file = folder / "manifest.json";
    try {
        const auto manifest = nlohmann::json::parse(base::read_file(file));
        std::map<fs::path, Shape> shapes;
        for (const auto& sprite : manifest.at("sprites")) {
            const auto [width, height] = sprite.at("size").get<std::array<int, 2>>();
            // The key is the full path, built from the folder as in update_assets, so that the
            // lookup there matches. A sprite without a frame count has 1.
            shapes[folder / sprite.at("file").get<std::string>()] = {{width, height},
                                                                     sprite.value("frames", 1)};
        }
        return shapes;
    } catch (const nlohmann::json::exception& error) {
        throw base::FileError(file, error.what());
    }
}

void check_shape(const Frames& frames, const fs::path& file,
                 const std::map<fs::path, Shape>& shapes) {
    const auto listed = shapes.find(file);
    if (listed == shapes.end()) throw Fault("the manifest does not list this sprite");
    const Shape& wanted = listed->second;
    // Takes the first frame's size for all, so there must be at least one frame.
    const Size size = frames[0].size;
    if (size != wanted.size || std::ssize(frames) != wanted.frames) {
        throw Fault(fmt::format("{} frames of {} x {}, but the manifest says {} of {} x {}",
                                frames.size(), size.width, size.height, wanted.frames,
                                wanted.size.width, wanted.size.height));
    }
}

Image strip_of(const Frames& frames) {
    // Frames 16 wide go 128 to a row, as 2048 / 16 = 128; twelve frames 128 wide would fit 16 but
    // get 12 columns, so no column stays blank.
    const int fitting = std::max(widest_strip / frames[0].size.width, 1);
    return joined(frames, std::min(fitting, static_cast<int>(frames.size())));
}

Image load_png(const fs::path& file) {
    return platform::decode_png(base::read_file(file));
}

void save_bytes(const std::string& bytes, const fs::path& file) {
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out errors that buffering would hide until the stream closes; a file that
    // failed to open is caught by the same test.
    if (!(stream << bytes << std::flush)) throw base::FileError(file, "cannot be written");
}

}  // namespace

std::vector<fs::path> update_assets(Studio& studio, const fs::path& folder, Mode mode) {
    std::vector<fs::path> stale;
    const auto update = [&](const fs::path& file, const auto& content, auto load, auto save) {
        // Images are compared once decoded, so a PNG with the same pixels but other bytes is not
        // stale.
        if (fs::exists(file) && load(file) == content) return;
        stale.push_back(file);
        // Must come after the file is noted and before the folder is made, so that checking
        // reports but writes nothing.
        if (mode == Mode::check) return;
        fs::create_directories(file.parent_path());
        save(content, file);
    };

    const auto shapes = read_shapes(folder);
    for (const Recipe& recipe : studio.recipes()) {
        // Parts serve other pictures and get no file of their own.
        if (recipe.kind == Recipe::Kind::part) continue;
        const bool is_sprite = recipe.kind == Recipe::Kind::sprite;
        const fs::path file = folder / (is_sprite ? "sprites" : "tiles") / (recipe.name + ".png");
        const Frames frames = studio.finished(recipe);
        // Ties a mismatch to the heading of the recipe that caused it. Tiles are not held against
        // the manifest.
        if (is_sprite) recipe.heading.blame([&] { check_shape(frames, file, shapes); });
        update(file, strip_of(frames), load_png, platform::save_png);
    }
    for (const SoundFile& sound : synthesize_sounds()) {
        update(folder / "sounds" / (sound.name + ".wav"), sound.bytes, base::read_file, save_bytes);
    }
    return stale;
}

}  // namespace paint
