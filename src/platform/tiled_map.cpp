/*
 * Reads a map made in Tiled into a room. A fresh reader goes through the JSON from sizes to
 * properties, tile sets and layers, and that order matters: a layer's tiles are looked up in the
 * sets and checked against the map's tile size. Tile set files are kept in the loader and sheets
 * in its assets, so maps that share them need not read them again.
 */
#include "platform/tiled_map.h"

#include <charconv>

#include "platform/json_file.h"
#include "platform/renderer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The top bits of a tile's number in a map.
constexpr std::uint32_t flipped_across = 1U << 31;
constexpr std::uint32_t flipped_down = 1U << 30;
constexpr std::uint32_t rotated = 1U << 29;
// Bit 28 belongs to neither the flags nor the number and is dropped. 0x80000005 is thus tile 5,
// flipped across.
constexpr std::uint32_t number_bits = (1U << 28) - 1;

// Paths in a file are relative to that file. The results serve as keys, so "maps/../art/a.png" has
// to become "art/a.png" for two spellings to meet.
fs::path beside(const fs::path& file, const std::string& relative) {
    return (file.parent_path() / relative).lexically_normal();
}

Size tile_size_of(const Json& json) {
    return {bounded(json.at("tilewidth"), "tilewidth", 1, max_texture_side),
            bounded(json.at("tileheight"), "tileheight", 1, max_texture_side)};
}

Colour colour_of(std::string_view text) {
    std::uint32_t rgb = 0;
    const char* const end = text.data() + text.size();
    require(text.starts_with('#') && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
            "backgroundcolor must look like #rrggbb");
    return Colour::from_rgb(rgb);
}

}  // namespace

class MapLoader::Reader {
public:
    Reader(MapLoader& loader, const fs::path& file) : loader_(loader) { room_.file = file; }

    Room read(const Json& map) {
        require(
            map.value("orientation", "orthogonal") == "orthogonal" && !map.value("infinite", false),
            "the map must be orthogonal and finite");
        room_.tile_size = tile_size_of(map);
        const auto [tile_width, tile_height] = room_.tile_size;
        // Limits the whole map, not just the count, to max_texture_side pixels. The tile width is
        // at least 1 by now, so it can be divided by.
        columns_ = bounded(map.at("width"), "width", 1, max_texture_side / tile_width);
        rows_ = bounded(map.at("height"), "height", 1, max_texture_side / tile_height);
        room_.size = {columns_ * tile_width, rows_ * tile_height};
        room_.background = colour_of(map.value("backgroundcolor", "#000000"));

        for (const Json& property : map.value("properties", Json::array())) read_property(property);
        for (const Json& entry : map.value("tilesets", Json::array())) add_tile_set(entry);
        for (const Json& layer : map.at("layers")) read_layer(layer);
        return std::move(room_);
    }

private:
    void read_property(const Json& property) {
        const std::string name = property.at("name");
        if (name == "follow") room_.follow = property.at("value");
        if (name == "backdrop") room_.backdrop = sprite_named(property.at("value"));
    }

    // An id is the sprite's slot in the list, so empty slots are passed over but still counted.
    SpriteId sprite_named(const std::string& name) const {
        const auto& sprites = loader_.assets_.sprites;
        const auto found = std::ranges::find_if(
            sprites, [&](const auto& sprite) { return sprite && sprite->name == name; });
        require(found != sprites.end(), "no sprite is named \"" + name + '"');
        return static_cast<SpriteId>(found - sprites.begin());
    }

    void add_tile_set(const Json& entry) {
        TileSet& set = tile_sets_[bounded(entry.at("firstgid"), "firstgid", 1, number_bits)];
        if (!entry.contains("source")) {
            set = read_tile_set(entry, room_.file);
            return;
        }
        const fs::path file = beside(room_.file, entry.at("source"));
        if (!loader_.tile_set_files_.contains(file)) {
            // Paths inside are relative to the tile set's file, not the map's, so one reading
            // serves every map. The right side is evaluated first, so an exception leaves no empty
            // entry to be found next time.
            loader_.tile_set_files_[file] =
                read_json_file(file, [&](const Json& json) { return read_tile_set(json, file); });
        }
        set = loader_.tile_set_files_[file];
    }

    TileSet read_tile_set(const Json& json, const fs::path& file) {
        TileSet set{.tile_size = tile_size_of(json)};
        if (json.contains("image")) {
            require(json.value("margin", Json(0)) == 0 && json.value("spacing", Json(0)) == 0,
                    "a tile set must have no margin or spacing");
            const fs::path picture = beside(file, json.at("image"));
            auto& sheet = loader_.assets_.tile_sheets[picture];
            if (!sheet) sheet = std::make_shared<const Picture>(Picture::load(picture));
            // A plain pointer: the picture belongs to the loader's assets, whose entry has to
            // outlast the rooms that use it.
            set.sheet = sheet.get();
            return set;
        }
        for (const Json& tile : json.at("tiles")) {
            const fs::path picture = beside(file, tile.at("image"));
            const auto found = loader_.sprite_files_.find(picture);
            require(found != loader_.sprite_files_.end(),
                    picture.filename().string() + " is no sprite of the manifest");
            set.sprites[bounded(tile.at("id"), "a tile's id", 0, number_bits)] = found->second;
        }
        return set;
    }

    /// The set that a tile belongs to, and its number within that set.
    std::pair<const TileSet&, int> look_up(std::uint32_t gid) const {
        require((gid & rotated) == 0, "tiles may be flipped but not rotated");
        const auto number = static_cast<int>(gid & number_bits);
        // Finds the last set that starts at or before the number. With sets starting at 1 and 101,
        // tile 105 is number 4 of the second and tile 100 is number 99 of the first.
        auto after = tile_sets_.upper_bound(number);
        require(after != tile_sets_.begin(), "a tile belongs to no tile set");
        --after;
        return {after->second, number - after->first};
    }

    static std::uint32_t gid_of(const Json& value) {
        require(value.is_number_unsigned(), "a tile must be a whole number");
        return value;
    }

    void read_layer(const Json& layer) {
        const std::string type = layer.at("type");
        if (type == "objectgroup") {
            for (const Json& object : layer.at("objects")) read_object(object);
            return;
        }
        require(type == "tilelayer", "a layer must hold tiles or objects");
        const Json& data = layer.at("data");
        // This turns down data stored as encoded text, and makes every index in the loop below
        // valid.
        require(data.is_array() && std::ssize(data) == columns_ * rows_,
                "a tile layer must list one number for each cell of the map");
        for (int cell = 0; cell < columns_ * rows_; ++cell) {
            // A 0 marks an empty cell.
            if (const auto gid = gid_of(data[cell])) add_tile(gid, cell);
        }
    }

    void add_tile(std::uint32_t gid, int cell) {
        const auto [set, number] = look_up(gid);
        const auto [width, height] = room_.tile_size;
        // A collection of images or another tile size leaves the sheet at 0 by 0, so the check
        // below fails before anything is divided by across.
        const Size sheet =
            set.sheet && set.tile_size == room_.tile_size ? set.sheet->size() : Size{};
        const int across = sheet.width / width;
        require(number < across * (sheet.height / height),
                "a tile lies outside its sheet, or is not of the map's tile size");
        // On a sheet of 160 by 64 with 16-pixel tiles, number 23 is column 3 of row 2, at 48, 32.
        // In a map 20 columns wide, cell 45 lies at 80, 32.
        room_.tiles.push_back({.sheet = set.sheet,
                               .source_x = number % across * width,
                               .source_y = number / across * height,
                               .x = cell % columns_ * width,
                               .y = cell / columns_ * height,
                               .flip_x = (gid & flipped_across) != 0,
                               .flip_y = (gid & flipped_down) != 0});
    }

    void read_object(const Json& object) {
        // Tiled 1.9 alone calls the type "class".
        Placement placement{.object = object.value("type", object.value("class", "")),
                            .position = {object.at("x"), object.at("y")}};
        require(!placement.object.empty(), "an object has no type");
        const Vec2 size{object.value("width", 0.0), object.value("height", 0.0)};
        // A picture brings its own size, so an object's width and height count only without one. A
        // point, which has neither, gets no mask.
        if (object.contains("gid")) {
            give_picture(placement, gid_of(object.at("gid")));
        } else if (size.x > 0 && size.y > 0) {
            placement.mask = Rect::at({}, size);
        }
        room_.placements.push_back(std::move(placement));
    }

    void give_picture(Placement& placement, std::uint32_t gid) const {
        const auto [set, number] = look_up(gid);
        require(set.sprites.contains(number),
                "a tile object must come from a collection of images");
        placement.sprite = set.sprites.at(number);
        placement.mirrored = (gid & flipped_across) != 0;

        // Tiled places a picture by its bottom-left corner.
        const Sprite& sprite = *loader_.assets_.sprites[to_number(placement.sprite)];
        const Vec2 size = sprite.size.vec();
        // Moves from that corner to the sprite's origin. A sprite of 32 by 48 with its origin at
        // 8, 40, placed at 100, 200, ends at 108, 192. Mirrored, the origin lies 8 from the right
        // edge, so x is 124.
        placement.position += {placement.mirrored ? size.x - sprite.origin.x : sprite.origin.x,
                               sprite.origin.y - size.y};
    }

    MapLoader& loader_;
    Room room_;
    int columns_ = 0;
    int rows_ = 0;
    /// By the number of their first tile.
    std::map<int, TileSet> tile_sets_;
};

// A reader serves one file, since read moves its room out.
Room MapLoader::load(const fs::path& file) {
    return read_json_file(file, [&](const Json& map) { return Reader(*this, file).read(map); });
}

}  // namespace platform
