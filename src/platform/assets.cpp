/*
 * Turns the folder's manifest into one Assets value. load_assets() hands the parsed JSON to a
 * ManifestReader, which walks the four lists in a fixed order and stores entries under their
 * manifest numbers, or, for rooms, in the order listed. Sprites come before rooms because the map
 * loader is given them and an index of their files. The first fault throws and ends the loading.
 * frame_area() serves later drawing: it finds a frame inside a loaded strip.
 */
#include "platform/assets.h"

#include "platform/json_file.h"
#include "platform/renderer.h"
#include "platform/tiled_map.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int highest_number = 9999;

class ManifestReader {
public:
    explicit ManifestReader(fs::path folder) : folder_(std::move(folder)) {}

    Assets read(const Json& manifest) {
        read_list(manifest, "sprites", &ManifestReader::read_sprite);
        read_list(manifest, "fonts", &ManifestReader::read_font);
        read_list(manifest, "sounds", &ManifestReader::read_sound);
        read_list(manifest, "rooms", &ManifestReader::read_room);
        require(!assets_.rooms.empty(), "there must be at least one room");
        // Moving empties this reader, so it serves one read. The tiles' sheet pointers stay valid,
        // as the pictures belong to shared pointers that move along.
        return std::move(assets_);
    }

private:
    void read_list(const Json& manifest, const char* key,
                   void (ManifestReader::*read_entry)(const Json&)) {
        if (!manifest.contains(key)) return;
        for (const Json& entry : manifest.at(key)) {
            const std::string name = entry.at("name");
            // A FileError passes through as it is. Other exceptions get the entry's name in front,
            // as in "door: its number is taken".
            try {
                (this->*read_entry)(entry);
            } catch (const base::FileError&) {
                throw;
            } catch (const std::exception& error) {
                throw std::invalid_argument(name + ": " + error.what());
            }
        }
    }

    fs::path file_of(const Json& entry) const {
        // Normalised so that one picture has one key in sprite_files_: maps/../door.png and
        // door.png give the same path.
        return (folder_ / entry.at("file").get<std::string>()).lexically_normal();
    }

    static int number_of(const Json& entry) {
        return bounded(entry.at("number"), "number", 0, highest_number);
    }

    static Picture load_strip(const fs::path& file, Size frame, int frames) {
        Picture strip = Picture::load(file);
        const auto [width, height] = strip.size();
        // Spare places are allowed, missing ones are not: a 64 by 32 strip with frames of 16 by 16
        // has 4 * 2 = 8 places, which serves 6 frames but not 9.
        if (width % frame.width != 0 || height % frame.height != 0 ||
            (width / frame.width) * (height / frame.height) < frames) {
            throw base::FileError(file, "its size does not fit the frames that the manifest lists");
        }
        return strip;
    }

    void read_sprite(const Json& entry) {
        const Json& size = entry.at("size");
        Sprite sprite{.name = entry.at("name"),
                      .size = {bounded(size.at(0), "the width", 1, max_texture_side),
                               bounded(size.at(1), "the height", 1, max_texture_side)},
                      .frames = bounded(entry.value("frames", Json(1)), "frames", 1, 4096)};
        const auto origin = entry.value("origin", std::array{0.0, 0.0});
        sprite.origin = {origin[0], origin[1]};
        const Vec2 whole = sprite.size.vec();
        const auto box = entry.value("box", std::array{0.0, 0.0, whole.x, whole.y});
        sprite.box = {box[0], box[1], box[2], box[3]};
        sprite.strip = load_strip(file_of(entry), sprite.size, sprite.frames);

        const int number = number_of(entry);
        // Numbers may come in any order and leave gaps: 7 as the first number makes 8 slots, of
        // which 0 to 6 stay null until taken.
        if (number >= std::ssize(assets_.sprites)) assets_.sprites.resize(number + 1);
        require(!assets_.sprites[number], "its number is taken");
        assets_.sprites[number] = std::make_shared<const Sprite>(std::move(sprite));
        // If two sprites share a file, the first one listed keeps it, since emplace() does not
        // replace.
        sprite_files_.emplace(file_of(entry), SpriteId{number});
    }

    void read_font(const Json& entry) {
        const SystemFont font{.family = entry.at("family"),
                              .size = entry.at("size"),
                              .bold = entry.value("bold", false),
                              .italic = entry.value("italic", false)};
        require(font.size > 0, "size must be above 0");
        require(assets_.fonts.emplace(FontId{number_of(entry)}, font).second,
                "its number is taken");
    }

    void read_sound(const Json& entry) {
        const Sound sound{.name = entry.at("name"), .file = file_of(entry)};
        const std::string bytes = base::read_file(sound.file);
        if (!bytes.starts_with("RIFF") || bytes.find("WAVE") != 8) {
            throw base::FileError(sound.file, "not a WAV file");
        }
        require(assets_.sounds.emplace(SoundId{number_of(entry)}, sound).second,
                "its number is taken");
    }

    void read_room(const Json& entry) {
        assets_.rooms.push_back(maps_.load(file_of(entry)));
        assets_.rooms.back().name = entry.at("name");
    }

    fs::path folder_;
    Assets assets_;
    std::map<fs::path, SpriteId> sprite_files_;
    MapLoader maps_{assets_, sprite_files_};
};

}  // namespace

Rect Sprite::frame_area(double frame) const {
    const int number = base::truncate(base::wrap(frame, frames));
    // A 64 wide strip of six 16 by 16 frames has 4 across, so frame 5 lies at column 1, row 1,
    // pixel (16, 16), and 7.5 wraps to frame 1. The lower bounds of 1 avoid a division by zero for
    // a sprite without size or picture.
    const int across = std::max(strip.size().width / std::max(size.width, 1), 1);
    const Size place{number % across, number / across};
    return Rect::at(place.vec() * size.vec(), size.vec());
}

Assets load_assets(const fs::path& folder) {
    return read_json_file(folder / "manifest.json", [&](const Json& manifest) {
        return ManifestReader(folder).read(manifest);
    });
}

}  // namespace platform
